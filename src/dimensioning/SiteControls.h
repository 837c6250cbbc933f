#pragma once
// The site input that both dimensioning windows share: 15 area rows, the
// total-area field, the development-type choice, "Editovat" and the list of
// replaceable surfaces. The enabled state of the total-area field is the
// mode: while it is enabled a typed total is split over rows 1..7 by the
// key of the development type, while it is disabled the rows are summed
// into it.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <armadillo>
#include <array>
#include <functional>
#include <string>

#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/ReferenceTables.h"

class wxButton;
class wxCheckListBox;
class wxChoice;
class wxTextCtrl;
class wxWindow;

namespace slq {

// Where a window puts its rows inside their scrolled panel: row k (from 0)
// lies 30 k pixels below the first one.
struct AreaRowLayout {
  int areaX;
  wxSize areaSize;
  int categoryX;
  wxSize categorySize;
  int slopeX;
  wxSize slopeSize;
};

// A control id with the name of its constant, the control's window name.
struct NamedId {
  long id;
  const char* name;
};
// The ids of one kind of row control, by row.
using RowIds = std::array<NamedId, kAreaRowCount>;

struct SiteControls {
  std::array<wxTextCtrl*, kAreaRowCount> areas{};
  std::array<wxChoice*, kAreaRowCount> categories{};
  std::array<wxChoice*, kAreaRowCount> slopes{};
  wxChoice* developmentType = nullptr;
  wxTextCtrl* total = nullptr;
  wxButton* edit = nullptr;
  wxCheckListBox* replaceable = nullptr;

  // Creates the 15 rows in `panel`: every area field with "---", then every
  // category choice, then every slope choice, so that the Tab order runs
  // down each column in turn.
  void createRows(wxWindow* panel, const AreaRowLayout& layout,
                  const RowIds& areaIds, const RowIds& categoryIds,
                  const RowIds& slopeIds, const CategoryNames& categoryTexts,
                  const SlopeClassNames& slopeTexts);

  // The area matrix of the rows as they read now.
  arma::mat readAreaMatrix(const arma::mat& runoffCoefficients,
                           const arma::vec& greenFactors) const;
  // The numbers of rows 1..7.
  std::array<double, kSplitRowCount> presetRowAreas() const;

  // Applies the development type shown in the choice: "Vlastní" hands rows
  // 1..7 to the user; a type with a key locks them on the preset
  // categories, splits the total again when it was already being split,
  // and hands the total to the user. `split` is the window's key split and
  // `listSurfaces` its rebuild of the replaceable surfaces.
  void applyDevelopmentType(int& typeInForce, const std::function<void()>& split,
                            const std::function<void()>& listSurfaces) const;
  // Rows 1..7 to the user, the total locked ("Editovat").
  void unlockPresetRows() const;
  // Every row without category and slope class and with "---" as its
  // area; each area written runs the window's row sum.
  void clearRows() const;
  // While the total is being split: the total read into `total` and its
  // split by the key of the type shown written into rows 1..7. Whether the
  // rows were written.
  bool splitTotal(const arma::mat& splitKey, int& typeInForce,
                  float& total) const;
  // While the total is not being split: the single-precision sum of the 15
  // areas written into it as a whole number.
  void sumRowsIntoTotal() const;
  // The replaceable-surface list and the names by row (Nahrady) rebuilt
  // from the categories: every row with a category other than roofs, in
  // row order; every other row's name emptied.
  void listReplaceableSurfaces(wxString (&names)[kAreaRowCount]) const;
};

// Gives the window's members named after the rows (Plocha_1, Kategorie_1,
// Sklon_1, ...) their controls; both windows name them alike.
template <typename Window>
void nameRowMembers(Window& window, const SiteControls& site) {
  wxTextCtrl* Window::*const areas[kAreaRowCount] = {
      &Window::Plocha_1,  &Window::Plocha_2,  &Window::Plocha_3,
      &Window::Plocha_4,  &Window::Plocha_5,  &Window::Plocha_6,
      &Window::Plocha_7,  &Window::Plocha_8,  &Window::Plocha_9,
      &Window::Plocha_10, &Window::Plocha_11, &Window::Plocha_12,
      &Window::Plocha_13, &Window::Plocha_14, &Window::Plocha_15};
  wxChoice* Window::*const categories[kAreaRowCount] = {
      &Window::Kategorie_1,  &Window::Kategorie_2,  &Window::Kategorie_3,
      &Window::Kategorie_4,  &Window::Kategorie_5,  &Window::Kategorie_6,
      &Window::Kategorie_7,  &Window::Kategorie_8,  &Window::Kategorie_9,
      &Window::Kategorie_10, &Window::Kategorie_11, &Window::Kategorie_12,
      &Window::Kategorie_13, &Window::Kategorie_14, &Window::Kategorie_15};
  wxChoice* Window::*const slopes[kAreaRowCount] = {
      &Window::Sklon_1,  &Window::Sklon_2,  &Window::Sklon_3,
      &Window::Sklon_4,  &Window::Sklon_5,  &Window::Sklon_6,
      &Window::Sklon_7,  &Window::Sklon_8,  &Window::Sklon_9,
      &Window::Sklon_10, &Window::Sklon_11, &Window::Sklon_12,
      &Window::Sklon_13, &Window::Sklon_14, &Window::Sklon_15};
  for (int r = 0; r < kAreaRowCount; ++r) {
    window.*areas[r] = site.areas[r];
    window.*categories[r] = site.categories[r];
    window.*slopes[r] = site.slopes[r];
  }
}

// The area matrix of the rows as they read now, with a window's own
// runoff coefficient and green factor tables.
template <typename Window>
arma::mat areaMatrixOf(const Window& w, const SiteControls& site) {
  return site.readAreaMatrix(w.soucinitel_odtoku, w.helsinki_green_factor);
}

// Reads the rows into a window's area matrix (mat_Ared) and roof area
// (dostupna_plocha_strechy), which both windows name alike.
template <typename Window>
void readAreaRows(Window& w, const SiteControls& site) {
  w.mat_Ared = areaMatrixOf(w, site);
  w.dostupna_plocha_strechy = roofArea(w.mat_Ared);
}

}  // namespace slq
