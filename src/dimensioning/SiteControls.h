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

#include "dimensioning/DimensioningMembers.h"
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

// The window's members named after the rows, by row: Plocha_1 to
// Plocha_15, Kategorie_1 to Kategorie_15 and Sklon_1 to Sklon_15.
struct RowMembers {
  std::array<wxTextCtrl**, kAreaRowCount> areas;
  std::array<wxChoice**, kAreaRowCount> categories;
  std::array<wxChoice**, kAreaRowCount> slopes;
};

template <typename Window>
RowMembers rowMembersOf(Window& w) {
  return {{&w.Plocha_1, &w.Plocha_2, &w.Plocha_3, &w.Plocha_4, &w.Plocha_5,
           &w.Plocha_6, &w.Plocha_7, &w.Plocha_8, &w.Plocha_9, &w.Plocha_10,
           &w.Plocha_11, &w.Plocha_12, &w.Plocha_13, &w.Plocha_14,
           &w.Plocha_15},
          {&w.Kategorie_1, &w.Kategorie_2, &w.Kategorie_3, &w.Kategorie_4,
           &w.Kategorie_5, &w.Kategorie_6, &w.Kategorie_7, &w.Kategorie_8,
           &w.Kategorie_9, &w.Kategorie_10, &w.Kategorie_11, &w.Kategorie_12,
           &w.Kategorie_13, &w.Kategorie_14, &w.Kategorie_15},
          {&w.Sklon_1, &w.Sklon_2, &w.Sklon_3, &w.Sklon_4, &w.Sklon_5,
           &w.Sklon_6, &w.Sklon_7, &w.Sklon_8, &w.Sklon_9, &w.Sklon_10,
           &w.Sklon_11, &w.Sklon_12, &w.Sklon_13, &w.Sklon_14, &w.Sklon_15}};
}

// Gives the window's row members their controls.
void nameRowMembers(const RowMembers& window, const SiteControls& site);

// The area matrix of the rows as they read now, with the window's own
// runoff coefficient and green factor tables.
arma::mat areaMatrixOf(const DimensioningMembers& window,
                       const SiteControls& site);

// Reads the rows into the window's area matrix and roof area.
void readAreaRows(const DimensioningMembers& window, const SiteControls& site);

}  // namespace slq
