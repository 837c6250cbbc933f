/*
 * Builds the controls that both preference editors share and moves values between the grid and the
 * form's matrices. createForm must run first, because writeCells, takeCells and checkCells all go
 * through Grid1. Each of them walks exactly kMeasureCount rows by kOptionColumnCount columns, so
 * any matrix they touch must be at least that size, which atLeastGridSize gives. Cells are written
 * as text with no decimals and read back as whole numbers. checkCells restores bad cells from
 * ParMat, so ParMat must be set before the user can edit.
 */
#include "selection/PreferenceEditorForm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "common/ControlBuilders.h"
#include "common/ControlNames.h"
#include "common/LabelFit.h"
#include "common/MessageBoxes.h"
#include "common/Text.h"
#include "common/model/NumberText.h"

namespace slq {
namespace {

// The editors' own wording of the criterion options, in column order.
constexpr const char* kColumnLabels[kOptionColumnCount] = {
    "Přehřívání", "Sucho", "Záplavy", "Akumulace", "Přehřívání / sucho",
    "Přehřívání / akumulace", "Sucho / akumulace",
    "Bytové domy", "Rodinné domy", "Výroba a skladování", "Občanské vybavení",
    "Rekreace a sport",
    "Liniový", "Bodový", "Plošný", "Liniový / bodový", "Liniový / plošný",
    "Bodový / plošný",
    "< 5", "5 - 15", "> 15",
    "Nízká", "Dobrá", "Výborná",
    "< 5 %", "> 5 %",
    "< 1 m", "1 - 2 m", "> 2 m",
    "Ano", "Ne",
    "Ano", "Ne",
    "Nízká", "Není relevantní",
    "< 100", "> 100", "Není relevantní",
};

// A criterion header's text and its x position over the grid; all headers share kHeaderY.
struct Header {
  const char* text;
  int x;
};

constexpr Header kHeaders[kSelectionCriterionCount] = {
    {"Preferované téma", 370},
    {"Funkční typ\nrozvojové \nplochy", 580},
    {"Prostor pro\nrealizaci HDV", 750},
    {"Poměr \nnepropustných\na vsakovacích\nploch", 891},
    {"Propustnost\npůd", 995},
    {"Sklon\nterénu", 1090},
    {"Výška \nhladiny\npodzemní\nvody", 1160},
    {"Existence\nekologické\nzátěže", 1238},
    {"Přítomnost\nrecipientu", 1302},
    {"Potřeba\núdržby", 1374},
    {"Cena\nopatření\nza m2", 1455},
};

// One pixel left of the grid's column boundaries: its left edge, between
// the criteria's column groups, and its right edge.
constexpr int kSeparatorX[] = {
    10, 309, 533, 693, 885, 981, 1077, 1141, 1237, 1301, 1365, 1429, 1525};

constexpr int kHeaderY = 15;
constexpr int kLineY = 10;
// The line at kLineY plus this height ends at y 80, where the grid's top edge starts.
constexpr int kSeparatorHeight = 70;
constexpr int kHorizontalLineLength = 1518;

// takeCells and checkCells both read cells only through this, so they agree on the value of any
// cell text.
int cellValue(const wxGrid* grid, int row, int col) {
  return readInteger(bytesOf(grid->GetCellValue(row, col)));
}

wxString cellText(double value) { return fixedText(value, 0); }

}  // namespace

// Ids come from wxNewId at static initialisation. As static members they are shared by both
// editors, which is why Param_mat and SetPatMat can bind to ID_GRID1 and ID_BUTTON1 to ID_BUTTON3.
const long PreferenceEditorForm::ID_GRID1 = wxNewId();
const long PreferenceEditorForm::ID_BUTTON1 = wxNewId();
const long PreferenceEditorForm::ID_BUTTON2 = wxNewId();
const long PreferenceEditorForm::ID_BUTTON3 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE1 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE2 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE3 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE4 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE5 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE6 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE7 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE8 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE9 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE10 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE11 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE12 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE13 = wxNewId();
const long PreferenceEditorForm::ID_STATICLINE14 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT1 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT2 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT3 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT4 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT5 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT6 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT7 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT8 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT9 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT10 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT11 = wxNewId();
const long PreferenceEditorForm::ID_STATICTEXT12 = wxNewId();

void PreferenceEditorForm::createForm(wxWindow* window,
                                      const HeaderMembers& headers,
                                      int firstHeaderNumber, int buttonsLeft,
                                      bool resizable, const wxString& face) {
  window->SetClientSize(wxSize(1550, 700));
  window->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));

  // The size follows from the label and cell sizes set below: 300 + 38 · 32 = 1516 wide and 180 +
  // 17 · 22 = 554 high, so the whole matrix fits without scrollbars.
  Grid1 = new wxGrid(window, ID_GRID1, wxPoint(10, 80), wxSize(1517, 554), 0,
                     "ID_GRID1");
  Grid1->CreateGrid(kMeasureCount, kOptionColumnCount,
                    wxGrid::wxGridSelectCells);
  Grid1->SetFont(swissFont(10, wxFONTWEIGHT_BOLD, face));
  Grid1->EnableEditing(true);
  Grid1->EnableGridLines(true);
  // Dragging is allowed only in the resizable editor; the header row and separators stay at fixed
  // positions either way.
  Grid1->EnableDragRowSize(resizable);
  Grid1->EnableDragColSize(resizable);
  Grid1->SetColLabelTextOrientation(wxVERTICAL);
  Grid1->SetColLabelSize(180);
  Grid1->SetRowLabelSize(300);
  Grid1->SetDefaultRowSize(22, true);
  Grid1->SetDefaultColSize(32, true);
  Grid1->SetDefaultCellFont(Grid1->GetFont());
  Grid1->SetDefaultCellTextColour(Grid1->GetForegroundColour());
  Grid1->SetRowLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
  Grid1->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
  // Measure 13 with a slash, as everywhere but in the selection window.
  for (int row = 0; row < kMeasureCount; ++row) {
    nazvy_opatreni[row] = utf8(kMeasureNames[row]);
    Grid1->SetRowLabelValue(row, nazvy_opatreni[row]);
  }
  // The 38 labels come in the criteria's groups of 7, 5, 6, 3, 3, 2, 3, 2, 2, 2 and 3 columns,
  // from left to right; these are the same groups that the separators mark off.
  for (int col = 0; col < kOptionColumnCount; ++col) {
    nazvy_sloupcu[col] = utf8(kColumnLabels[col]);
    Grid1->SetColLabelValue(col, nazvy_sloupcu[col]);
  }
  Grid1->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);

  // The three buttons stand 170 pixels apart, so with their 150-pixel default width each gap is 20
  // pixels.
  Button1 =
      createEditorButton(window, ID_BUTTON1, "ID_BUTTON1",
                         "Defaultní nastavení", wxPoint(buttonsLeft, 640));
  Button2 = createEditorButton(window, ID_BUTTON2, "ID_BUTTON2", "Cancel",
                               wxPoint(buttonsLeft + 170, 640));
  Button3 = createEditorButton(window, ID_BUTTON3, "ID_BUTTON3",
                               "Použít nové nastavení",
                               wxPoint(buttonsLeft + 340, 640));

  const wxFont headerFont = swissFont(8, wxFONTWEIGHT_NORMAL, face);
  const long* const textIds[] = {
      &ID_STATICTEXT1, &ID_STATICTEXT2,  &ID_STATICTEXT3,  &ID_STATICTEXT4,
      &ID_STATICTEXT5, &ID_STATICTEXT6,  &ID_STATICTEXT7,  &ID_STATICTEXT8,
      &ID_STATICTEXT9, &ID_STATICTEXT10, &ID_STATICTEXT11, &ID_STATICTEXT12};
  // Header k gets the number firstHeaderNumber + k and the id of that number. Starting from 1, the
  // headers take ID_STATICTEXT1 to 11; starting from 2, they take 2 to 12 and leave ID_STATICTEXT1
  // free. textIds has 12 entries, so firstHeaderNumber may be at most 2. Each header is also
  // stored through the caller's member pointer.
  for (int k = 0; k < kSelectionCriterionCount; ++k) {
    const int number = firstHeaderNumber + k;
    auto* header = new wxStaticText(
        window, *textIds[number - 1], translated(kHeaders[k].text),
        wxPoint(kHeaders[k].x, kHeaderY), wxDefaultSize, 0,
        numberedName("ID_STATICTEXT", number));
    setLabelFont(header, headerFont);
    *headers[k] = header;
  }
  StaticLine1 = new wxStaticLine(window, ID_STATICLINE1, wxPoint(10, kLineY),
                                 wxSize(kHorizontalLineLength, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE1");
  wxStaticLine** const separators[] = {
      &StaticLine2,  &StaticLine3,  &StaticLine4,  &StaticLine5,
      &StaticLine6,  &StaticLine7,  &StaticLine8,  &StaticLine9,
      &StaticLine10, &StaticLine11, &StaticLine12, &StaticLine13,
      &StaticLine14};
  const long separatorIds[] = {
      ID_STATICLINE2,  ID_STATICLINE3,  ID_STATICLINE4,  ID_STATICLINE5,
      ID_STATICLINE6,  ID_STATICLINE7,  ID_STATICLINE8,  ID_STATICLINE9,
      ID_STATICLINE10, ID_STATICLINE11, ID_STATICLINE12, ID_STATICLINE13,
      ID_STATICLINE14};
  // Each separator x lies one pixel before a group boundary. The columns start at 10 + 300 = 310,
  // giving 309, and the first group of 7 ends at 310 + 7 · 32 = 534, giving 533; the last group
  // ends at 1526, giving 1525. Changing the label or column sizes means recomputing kSeparatorX.
  // The lines are named ID_STATICLINE2 to 14.
  for (std::size_t k = 0; k < std::size(separators); ++k)
    *separators[k] = new wxStaticLine(
        window, separatorIds[k], wxPoint(kSeparatorX[k], kLineY),
        wxSize(-1, kSeparatorHeight), wxLI_VERTICAL,
        numberedName("ID_STATICLINE", static_cast<int>(k) + 2));
}

// matrix must be at least grid-sized; only its top-left block is shown, and any further rows or
// columns are ignored.
void PreferenceEditorForm::writeCells(const arma::mat& matrix) {
  for (int row = 0; row < kMeasureCount; ++row)
    for (int col = 0; col < kOptionColumnCount; ++col)
      Grid1->SetCellValue(row, col, cellText(matrix(row, col)));
}

// Only the top-left block of NewParMat is overwritten, so NewParMat must already be at least
// grid-sized.
void PreferenceEditorForm::takeCells() {
  for (int row = 0; row < kMeasureCount; ++row)
    for (int col = 0; col < kOptionColumnCount; ++col)
      NewParMat(row, col) = cellValue(Grid1, row, col);
}

// Every cell is checked after each edit, not just the edited one, so several bad cells give one
// message each. For example, 7 typed in row 0, column 3 gives the message that names 5, and the
// cell then gets the text of ParMat(0, 3).
void PreferenceEditorForm::checkCells() {
  for (int row = 0; row < kMeasureCount; ++row) {
    for (int col = 0; col < kOptionColumnCount; ++col) {
      const int value = cellValue(Grid1, row, col);
      if (value >= 0 && value <= 5) continue;
      showErrorBox(value < 0 ? "zadaná hodnota musí být v rozsahu 0"
                             : "zadaná hodnota musí být v rozsahu 5");
      Grid1->SetCellValue(row, col, cellText(ParMat(row, col)));
    }
  }
}

// resize keeps every existing element and fills new ones with zeros, and the max never shrinks a
// dimension: a 10 x 40 matrix comes back 17 x 40, and a 20 x 38 one comes back unchanged.
arma::mat PreferenceEditorForm::atLeastGridSize(arma::mat matrix) {
  matrix.resize(std::max<arma::uword>(matrix.n_rows, kMeasureCount),
                std::max<arma::uword>(matrix.n_cols, kOptionColumnCount));
  return matrix;
}

// Only forwards to newButton; all of the editors' buttons are made through it.
wxButton* createEditorButton(wxWindow* parent, long id, const char* name,
                             const char* text, const wxPoint& pos,
                             const wxSize& size) {
  return newButton(parent, id, name, text, pos, size);
}

}  // namespace slq
