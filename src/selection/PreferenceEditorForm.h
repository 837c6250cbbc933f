#pragma once
// What the two preference-matrix editors share: the matrices they work on,
// the grid of 17 measures by 38 criterion options with its labels, the
// header row that names the criteria over their columns, the three buttons
// that end the editing, the reading and writing of cells, and the check
// that every cell holds a whole number from 0 to 5.

#include <array>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <armadillo>

#include "common/model/MeasureCatalogue.h"
#include "selection/model/SelectionCriteria.h"

class wxButton;
class wxFont;
class wxGrid;
class wxStaticLine;
class wxStaticText;
class wxWindow;

namespace slq {

// A base of the editor windows, beside their toolkit class.
class PreferenceEditorForm {
 public:
  // The matrix the editor started from; the cell check restores it.
  arma::mat ParMat;
  // The result, at least 17 x 38.
  arma::mat NewParMat;
  wxString nazvy_opatreni[kMeasureCount];
  wxString nazvy_sloupcu[kOptionColumnCount];

  wxGrid* Grid1 = nullptr;
  // "Defaultní nastavení", "Cancel" and "Použít nové nastavení".
  wxButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
  // The line over the header row and the separators of its column groups.
  wxStaticLine *StaticLine1 = nullptr, *StaticLine2 = nullptr,
               *StaticLine3 = nullptr, *StaticLine4 = nullptr,
               *StaticLine5 = nullptr, *StaticLine6 = nullptr,
               *StaticLine7 = nullptr, *StaticLine8 = nullptr,
               *StaticLine9 = nullptr, *StaticLine10 = nullptr,
               *StaticLine11 = nullptr, *StaticLine12 = nullptr,
               *StaticLine13 = nullptr, *StaticLine14 = nullptr;

 protected:
  static const long ID_GRID1, ID_BUTTON1, ID_BUTTON2, ID_BUTTON3;
  static const long ID_STATICLINE1, ID_STATICLINE2, ID_STATICLINE3,
      ID_STATICLINE4, ID_STATICLINE5, ID_STATICLINE6, ID_STATICLINE7,
      ID_STATICLINE8, ID_STATICLINE9, ID_STATICLINE10, ID_STATICLINE11,
      ID_STATICLINE12, ID_STATICLINE13, ID_STATICLINE14;

  // The ids of the criterion headers and of the modal editor's question.
  // The editors number their headers from different first numbers, and
  // each header takes the id of its number.
  static const long ID_STATICTEXT1, ID_STATICTEXT2, ID_STATICTEXT3,
      ID_STATICTEXT4, ID_STATICTEXT5, ID_STATICTEXT6, ID_STATICTEXT7,
      ID_STATICTEXT8, ID_STATICTEXT9, ID_STATICTEXT10, ID_STATICTEXT11,
      ID_STATICTEXT12;
  using HeaderMembers = std::array<wxStaticText**, kSelectionCriterionCount>;

  // Fills the label arrays and gives `window` the editors' client size and
  // colour and builds in it the grid at (10, 80), 1517 x 554, which shows
  // the whole matrix without scrolling; the three buttons from x
  // `buttonsLeft` at y 640; the header row. Texts use the Swiss family in
  // the face `face`.
  void createForm(wxWindow* window, const HeaderMembers& headers,
                  int firstHeaderNumber, int buttonsLeft, bool resizable,
                  const wxString& face);

  // Writes every cell as the matrix element with "%.0f".
  void writeCells(const arma::mat& matrix);
  // Reads the whole number of every cell into NewParMat, which keeps what
  // it holds beyond the grid.
  void takeCells();
  // The check after every edit: each cell below 0 or above 5, in row order,
  // gets its message and then its value from ParMat again.
  void checkCells();

  // `matrix`, grown with zeros to at least the grid's size, so that no cell
  // lies outside it.
  static arma::mat atLeastGridSize(arma::mat matrix);
};

// A plain button of the editors, its text through the translation lookup.
wxButton* createEditorButton(wxWindow* parent, long id, const char* name,
                             const char* text, const wxPoint& pos,
                             const wxSize& size = wxSize(150, 30));

}  // namespace slq
