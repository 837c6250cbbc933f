// The two preference-matrix editors: what they share (grid, labels, header
// row, cell check, the three buttons) for both, then the modal editor's
// confirmation, its results and its end without a button.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "common/Text.h"
#include "gui/PreferenceEditorDriver.h"
#include "selection/Param_mat.h"
#include "selection/SetPatMat.h"
#include "support/Dialogs.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::editor;
using slq::test::ExpectMessage;

// Message expected whenever a typed whole number is below zero, as for "-1" and "-10000000000" in
// the cell-check cases.
const char* const kBelowRange = "zadaná hodnota musí být v rozsahu 0";
// Message expected whenever a typed whole number is above five, as for "7" and the two ten-digit
// inputs in the cell-check cases.
const char* const kAboveRange = "zadaná hodnota musí být v rozsahu 5";

// What differs between the two editors for the tests they share.
template <typename Editor>
struct EditorFacts;

// The modal editor opens on a confirmation question with its grid hidden, so every shared test
// must first be moved past that question.
template <>
struct EditorFacts<SetPatMat> {
  // Opened on `matrix` and moved past the question to the grid.
  static SetPatMat* open(const arma::mat& matrix) {
    // The second matrix is the one "Defaultní nastavení" puts back, which is why restoredByDefault
    // ignores the opened matrix here.
    auto* editor = new SetPatMat(matrix, builtInMatrix(), nullptr);
    // Button4 is the "ANO" answer; pressing it hides the question and shows the grid, headers,
    // lines and buttons.
    press(editor->Button4);
    return editor;
  }
  // Headers start at StaticText2 because StaticText1 holds the confirmation question. Index k is
  // the header of criterion group k+1.
  static std::vector<wxStaticText*> headers(SetPatMat* e) {
    return {e->StaticText2, e->StaticText3, e->StaticText4,  e->StaticText5,
            e->StaticText6, e->StaticText7, e->StaticText8,  e->StaticText9,
            e->StaticText10, e->StaticText11, e->StaticText12};
  }
  // "Defaultní nastavení" restores the built-in matrix.
  static arma::mat restoredByDefault(const arma::mat&) {
    return builtInMatrix();
  }
  // Left edge of Button1. Button2 and Button3 follow at +170 and +340, so here they sit at 1205
  // and 1375.
  static constexpr int buttonsLeft = 1035;
  static constexpr bool resizable = false;
};

// This editor has no question step and is on its grid as soon as it is built.
template <>
struct EditorFacts<Param_mat> {
  static Param_mat* open(const arma::mat& matrix) {
    // The editor receives the matrix by address, not by value.
    return new Param_mat(&matrix, nullptr);
  }
  // Same eleven headers as the modal editor, but numbered from StaticText1.
  static std::vector<wxStaticText*> headers(Param_mat* e) {
    return {e->StaticText1, e->StaticText2, e->StaticText3, e->StaticText4,
            e->StaticText5, e->StaticText6, e->StaticText7, e->StaticText8,
            e->StaticText9, e->StaticText10, e->StaticText11};
  }
  // "Defaultní nastavení" restores the matrix the window started from.
  static arma::mat restoredByDefault(const arma::mat& opened) { return opened; }
  // Button positions for this editor: 650, 820 and 990.
  static constexpr int buttonsLeft = 650;
  static constexpr bool resizable = true;
};

// Fourteen lines in a fixed order. Index 0 is the top horizontal rule and index 1 stands at the
// grid's left edge. Header k lies between lines k+2 and k+3, so the eleven headers use indices 2
// to 13.
template <typename Editor>
std::vector<wxStaticLine*> linesOf(Editor* e) {
  return {e->StaticLine1,  e->StaticLine2,  e->StaticLine3,  e->StaticLine4,
          e->StaticLine5,  e->StaticLine6,  e->StaticLine7,  e->StaticLine8,
          e->StaticLine9,  e->StaticLine10, e->StaticLine11, e->StaticLine12,
          e->StaticLine13, e->StaticLine14};
}

// Shown and not closed (a closed frame is gone, a closed dialog hidden).
bool isOpen(wxTopLevelWindow* window) {
  // A window missing from the top-level list, or present but hidden, both count as not open.
  for (wxTopLevelWindow* open : slq::test::topLevelWindows())
    if (open == window) return open->IsShown();
  return false;
}

// Each TYPED_TEST below runs once per editor, and only EditorFacts tells the two apart.
template <typename Editor>
class EditorTest : public slq::test::WindowTest {
 protected:
  using Facts = EditorFacts<Editor>;
  Editor* open(const arma::mat& matrix = openedMatrix()) {
    return Facts::open(matrix);
  }
};

using Editors = ::testing::Types<SetPatMat, Param_mat>;
// Instantiates every TYPED_TEST in this suite for SetPatMat and for Param_mat.
TYPED_TEST_SUITE(EditorTest, Editors);

TYPED_TEST(EditorTest, GridHasTheLayoutOfTheMatrix) {
  TypeParam* editor = this->open();
  wxGrid* grid = editor->Grid1;
  EXPECT_EQ(editor->GetClientSize(), wxSize(1550, 700));
  EXPECT_EQ(editor->GetBackgroundColour(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
  EXPECT_EQ(grid->GetPosition(), wxPoint(10, 80));
  EXPECT_EQ(grid->GetSize(), wxSize(1517, 554));
  // 17 rows, one per measure, and 38 columns, one per criterion option.
  EXPECT_EQ(grid->GetNumberRows(), 17);
  EXPECT_EQ(grid->GetNumberCols(), 38);
  EXPECT_EQ(grid->GetColLabelSize(), 180);
  EXPECT_EQ(grid->GetRowLabelSize(), 300);
  EXPECT_EQ(grid->GetColLabelTextOrientation(), wxVERTICAL);
  // Only Param_mat lets the user drag rows and columns to a new size, so the expected value comes
  // from the facts.
  EXPECT_EQ(grid->CanDragRowSize(0), TestFixture::Facts::resizable);
  EXPECT_EQ(grid->CanDragColSize(0), TestFixture::Facts::resizable);
  EXPECT_TRUE(grid->IsEditable());
  EXPECT_EQ(grid->GetFont().GetPointSize(), 10);
  EXPECT_EQ(grid->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  // Cells use the same bold 10-point font as the labels.
  EXPECT_EQ(grid->GetDefaultCellFont(), grid->GetFont());
  // 17 rows of 22 px and 38 columns of 32 px give the 374 × 1216 px cell area that the fitting
  // test needs visible.
  for (int row = 0; row < 17; ++row) EXPECT_EQ(grid->GetRowSize(row), 22);
  for (int col = 0; col < 38; ++col) EXPECT_EQ(grid->GetColSize(col), 32);
  int horizontal = 0, vertical = 0;
  // The last cell stands in for all cells when checking alignment.
  grid->GetCellAlignment(16, 37, &horizontal, &vertical);
  EXPECT_EQ(horizontal, wxALIGN_CENTRE);
  EXPECT_EQ(vertical, wxALIGN_CENTRE);
  grid->GetColLabelAlignment(&horizontal, &vertical);
  EXPECT_EQ(horizontal, wxALIGN_LEFT);
  EXPECT_EQ(vertical, wxALIGN_CENTRE);

  // Buttons of the bottom row, from "Defaultní nastavení" on.
  const int left = TestFixture::Facts::buttonsLeft;
  EXPECT_EQ(editor->Button1->GetPosition(), wxPoint(left, 640));
  EXPECT_EQ(editor->Button2->GetPosition(), wxPoint(left + 170, 640));
  EXPECT_EQ(editor->Button3->GetPosition(), wxPoint(left + 340, 640));
  EXPECT_EQ(editor->Button3->GetSize(), wxSize(150, 30));
  EXPECT_EQ(editor->Button1->GetLabel(), slq::utf8("Defaultní nastavení"));
  EXPECT_EQ(editor->Button2->GetLabel(), "Cancel");
  EXPECT_EQ(editor->Button3->GetLabel(), slq::utf8("Použít nové nastavení"));
}

TYPED_TEST(EditorTest, LabelsNameTheMeasuresAndTheCriterionOptions) {
  TypeParam* editor = this->open();
  wxGrid* grid = editor->Grid1;
  EXPECT_EQ(grid->GetRowLabelValue(0), slq::utf8("Suchá (detenční) nádrž"));
  EXPECT_EQ(grid->GetRowLabelValue(12),
            slq::utf8("Tůň / mokřad v urbanizované krajině"));
  EXPECT_EQ(grid->GetRowLabelValue(16), slq::utf8("Vodní prvky"));
  EXPECT_EQ(grid->GetColLabelValue(0), slq::utf8("Přehřívání"));
  EXPECT_EQ(grid->GetColLabelValue(10), slq::utf8("Občanské vybavení"));
  EXPECT_EQ(grid->GetColLabelValue(22), slq::utf8("Dobrá"));
  EXPECT_EQ(grid->GetColLabelValue(35), slq::utf8("< 100"));
  EXPECT_EQ(grid->GetColLabelValue(37), slq::utf8("Není relevantní"));
  // nazvy_opatreni and nazvy_sloupcu must match the grid labels index for index, since the editor
  // labels the grid from them.
  for (int row = 0; row < 17; ++row)
    EXPECT_EQ(editor->nazvy_opatreni[row], grid->GetRowLabelValue(row));
  for (int col = 0; col < 38; ++col)
    EXPECT_EQ(editor->nazvy_sloupcu[col], grid->GetColLabelValue(col));

  // Only three of the eleven headers are checked by text. The 11th is also checked by its place
  // above the last column group.
  const auto headers = TestFixture::Facts::headers(editor);
  EXPECT_EQ(headers[0]->GetLabel(), slq::utf8("Preferované téma"));
  EXPECT_EQ(headers[3]->GetLabel(),
            slq::utf8("Poměr \nnepropustných\na vsakovacích\nploch"));
  EXPECT_EQ(headers[10]->GetLabel(), slq::utf8("Cena\nopatření\nza m2"));
  EXPECT_EQ(headers[10]->GetPosition(), wxPoint(1455, 15));
  EXPECT_EQ(headers[0]->GetFont().GetPointSize(), 8);
}

// The texts must stay whole in the places the form gives them, with the
// toolkit's fonts here: every label inside its label area (less the grid's
// margin of two pixels on each side), every header between the lines of
// its column group and above the grid, and all cells without scrolling.
TYPED_TEST(EditorTest, EveryLabelAndHeaderFitsItsPlace) {
  TypeParam* editor = this->open();
  wxGrid* grid = editor->Grid1;
  // A client DC on the grid measures text in the toolkit's own fonts, so the check follows the
  // platform the test runs on.
  wxClientDC dc(grid);
  dc.SetFont(grid->GetLabelFont());
  for (int row = 0; row < 17; ++row)
    EXPECT_LE(dc.GetTextExtent(grid->GetRowLabelValue(row)).x, 300 - 4)
        << grid->GetRowLabelValue(row);
  // Column labels are drawn vertically, so their width is measured against the 180 px label
  // height: at most 176 px.
  for (int col = 0; col < 38; ++col)
    EXPECT_LE(dc.GetTextExtent(grid->GetColLabelValue(col)).x, 180 - 4)
        << grid->GetColLabelValue(col);

  const auto lines = linesOf(editor);
  EXPECT_EQ(lines[0]->GetPosition(), wxPoint(10, 10));
  // The top rule starts at x = 10 and is 1518 px long, so it reaches x = 1528, just past the last
  // vertical line at 1525.
  EXPECT_EQ(lines[0]->GetSize().x, 1518);
  EXPECT_TRUE(lines[0]->IsVertical() == false);
  const auto headers = TestFixture::Facts::headers(editor);
  // The second line stands at the grid's left edge; from the third on
  // they frame the column groups of criteria 1 to 11.
  EXPECT_EQ(lines[1]->GetPosition(), wxPoint(10, 10));
  // Each header must lie strictly between its two framing lines and end no lower than y = 80,
  // where the grid begins.
  for (std::size_t k = 0; k < headers.size(); ++k) {
    const wxRect header = headers[k]->GetRect();
    EXPECT_GT(header.GetLeft(), lines[k + 2]->GetPosition().x);
    EXPECT_LT(header.GetRight(), lines[k + 3]->GetPosition().x)
        << headers[k]->GetLabel();
    EXPECT_LE(header.GetBottom(), 80) << headers[k]->GetLabel();
  }
  // Every vertical line is 70 px tall, running from y = 10 down to the grid's top at y = 80.
  for (std::size_t k = 1; k < lines.size(); ++k) {
    EXPECT_EQ(lines[k]->GetSize().y, 70);
    EXPECT_TRUE(lines[k]->IsVertical());
  }
  EXPECT_EQ(lines[13]->GetPosition(), wxPoint(1525, 10));

  // Shown, the grid has no scroll bars that would take from the cells.
  editor->Show();
  // Flushes several times so the resize and layout events that Show queues are all handled before
  // the client size is read.
  for (int i = 0; i < 20; ++i) slq::test::flushEvents();
  const wxSize cells = grid->GetGridWindow()->GetClientSize();
  // If the grid window were narrower than 1216 px or lower than 374 px, scroll bars would be
  // needed to reach the cells.
  EXPECT_GE(cells.x, 38 * 32);
  EXPECT_GE(cells.y, 17 * 22);
}

// One typed cell text, and what the check and the Use button should make of it.
struct CellCase {
  const char* typed;
  const char* message;  // nullptr: none
  bool reset;           // the cell shows the matrix as opened again
  double counted;       // what "Použít nové nastavení" makes of it
};

TYPED_TEST(EditorTest, CellCheckRefusesWholeNumbersOutsideZeroToFive) {
  const CellCase cases[] = {
      {"7", kAboveRange, true, 0},
      {"-1", kBelowRange, true, 0},
      {"10000000000", kAboveRange, true, 0},
      {"4294967299", kAboveRange, true, 0},  // 2^32 + 3, never read as 3
      {"-10000000000", kBelowRange, true, 0},
      {"abc", nullptr, false, 0},
      {"4.9", nullptr, false, 4},
      {" 3", nullptr, false, 3},
      {"0", nullptr, false, 0},
      {"5", nullptr, false, 5},
      {"", nullptr, false, 0},
  };
  const arma::mat opened = openedMatrix();
  // Opened at 2.5, the cell shows "3" because halves are rounded up, so a refused entry must bring
  // back "3".
  const int row = 2, col = 8;  // opened there: 2.5
  for (const CellCase& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    TypeParam* editor = this->open(opened);
    // wxTEST_DIALOG fails the test unless exactly the expected message box appears while typing.
    if (c.message) {
      wxTEST_DIALOG(type(editor->Grid1, row, col, c.typed),
                    ExpectMessage(slq::utf8(c.message)));
    } else {
      type(editor->Grid1, row, col, c.typed);
    }
    // A refused value puts the opened text back. Accepted text stays exactly as typed, even "abc",
    // " 3" and "".
    EXPECT_EQ(cell(editor->Grid1, row, col), c.reset ? "3" : c.typed);
    if (!c.reset) {
      // Use keeps only the whole-number part: "4.9" counts 4, " 3" counts 3, and "abc" or "" count
      // 0.
      press(editor->Button3);
      EXPECT_EQ(editor->NewParMat(row, col), c.counted);
    }
    // A fresh editor for each case, so no earlier entry or message affects the next one.
    editor->Destroy();
  }
}

TYPED_TEST(EditorTest, DefaultButtonRewritesEveryCellAndKeepsTheResult) {
  const arma::mat opened = openedMatrix();
  TypeParam* editor = this->open(opened);
  // Copied before any edit so the test can show that Default does not touch the result.
  const arma::mat resultBefore = editor->NewParMat;
  type(editor->Grid1, 0, 0, "1");
  type(editor->Grid1, 16, 37, "abc");
  // Default rewrites every cell, including the refused "abc" in the last one.
  press(editor->Button1);
  EXPECT_TRUE(showsMatrix(editor->Grid1,
                          TestFixture::Facts::restoredByDefault(opened)));
  EXPECT_TRUE(sameMatrix(editor->NewParMat, resultBefore));
  // ParMat keeps the matrix as opened, whatever Default shows.
  EXPECT_TRUE(sameMatrix(editor->ParMat, opened));
}

TYPED_TEST(EditorTest, CancelReturnsTheMatrixAsOpenedWhateverTheGridShows) {
  const arma::mat opened = openedMatrix();
  TypeParam* editor = this->open(opened);
  // Shown first so that closing it through Cancel can be seen with isOpen.
  editor->Show();
  type(editor->Grid1, 4, 4, "0");
  press(editor->Button2);
  // The edit at (4,4) is lost: Cancel returns the opened matrix, not the grid.
  EXPECT_TRUE(sameMatrix(editor->NewParMat, opened));
  // Lets the close that Cancel requested be processed before the window is looked for.
  slq::test::flushEvents();
  EXPECT_FALSE(isOpen(editor));
}

TYPED_TEST(EditorTest, UseTakesTheWholeNumberOfEveryCell) {
  TypeParam* editor = this->open();
  // After Default no cell holds leftover text, so every cell yields a number.
  press(editor->Button1);  // every cell filled from a matrix
  type(editor->Grid1, 1, 1, "4.9");
  type(editor->Grid1, 15, 30, "0");
  // Expected result: the Default matrix cut to whole numbers, then the two typed cells.
  arma::mat expected =
      wholeNumbersOf(TestFixture::Facts::restoredByDefault(openedMatrix()));
  // "4.9" gives 4, not 5. Use truncates, while the grid's display rounds.
  expected(1, 1) = 4;
  expected(15, 30) = 0;
  press(editor->Button3);
  EXPECT_TRUE(sameMatrix(editor->NewParMat, expected));
}

// ---- The modal editor on its own ---------------------------------------

class SetPatMatTest : public slq::test::WindowTest {};

TEST_F(SetPatMatTest, OpensOnTheQuestionWithTheGridReadyBehindIt) {
  const arma::mat opened = openedMatrix();
  auto* editor = new SetPatMat(opened, builtInMatrix(), nullptr);
  // The window has no title and no caption bar, and it is still hidden after construction.
  EXPECT_EQ(editor->GetTitle(), "");
  EXPECT_EQ(editor->GetWindowStyleFlag() & wxCAPTION, 0);
  EXPECT_FALSE(editor->IsShown());

  EXPECT_TRUE(editor->StaticText1->IsShown());
  EXPECT_EQ(editor->StaticText1->GetLabel(),
            slq::utf8("Opravdu si přejete měnit \nnastavení preferencí?"));
  EXPECT_EQ(editor->StaticText1->GetPosition(), wxPoint(184, 224));
  EXPECT_EQ(editor->StaticText1->GetFont().GetPointSize(), 36);
  for (wxButton* button : {editor->Button4, editor->Button5}) {
    EXPECT_TRUE(button->IsShown());
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->GetSize(), wxSize(150, 80));
  }
  EXPECT_EQ(editor->Button4->GetLabel(), "ANO");
  EXPECT_EQ(editor->Button5->GetPosition(), wxPoint(1000, 300));

  // Everything used for editing stays hidden until "ANO" is pressed.
  std::vector<wxWindow*> editing = {editor->Grid1, editor->Button1,
                                    editor->Button2, editor->Button3,
                                    editor->Button6, editor->Button7};
  for (wxStaticText* header : EditorFacts<SetPatMat>::headers(editor))
    editing.push_back(header);
  for (wxStaticLine* line : linesOf(editor)) editing.push_back(line);
  for (wxWindow* control : editing)
    EXPECT_FALSE(control->IsShown()) << control->GetName();

  // The cells already show the matrix, halves rounded up.
  EXPECT_TRUE(showsMatrix(editor->Grid1, opened));
  // 2.5 at (2,8) is shown as "3".
  EXPECT_EQ(cell(editor->Grid1, 2, 8), "3");
  EXPECT_TRUE(sameMatrix(editor->ParMat, opened));
  // The result has the grid's size; only a button or a close fills it.
  EXPECT_EQ(editor->NewParMat.n_rows, 17u);
  EXPECT_EQ(editor->NewParMat.n_cols, 38u);

  // After "ANO" the editing controls appear, and the question with both of its buttons is hidden
  // and disabled so it cannot be answered again.
  press(editor->Button4);
  for (wxWindow* control : editing)
    EXPECT_TRUE(control->IsShown()) << control->GetName();
  EXPECT_FALSE(editor->StaticText1->IsShown());
  for (wxButton* button : {editor->Button4, editor->Button5}) {
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(button->IsEnabled());
  }
  EXPECT_EQ(editor->Button6->GetPosition(), wxPoint(50, 640));
  EXPECT_EQ(editor->Button7->GetSize(), wxSize(70, 30));
  EXPECT_EQ(editor->Button6->GetLabel(), "Load");
  EXPECT_EQ(editor->Button7->GetLabel(), "Save");
}

// Shown modally and worked through; the result is what the caller takes.
TEST_F(SetPatMatTest, ResultDependsOnHowTheModalRunEnds) {
  const arma::mat opened = openedMatrix();
  // Each ending names its steps and whether the result should take the grid or keep the opened
  // matrix.
  for (const EditorEnding& ending : editorEndings()) {
    SCOPED_TRACE(ending.name);
    // Built on the stack because ShowModal blocks until WorkEditor's steps end the run.
    SetPatMat editor(opened, builtInMatrix(), nullptr);
    wxTEST_DIALOG(editor.ShowModal(), WorkEditor(ending.steps));
    EXPECT_TRUE(sameMatrix(editor.NewParMat, ending.takesTheGrid
                                                 ? wholeNumbersOf(opened)
                                                 : opened));
    // Opened value 1.5 at (0,1): shown as "2", so taking the grid gives 2.0, while the other
    // endings keep 1.5.
    EXPECT_EQ(editor.NewParMat(0, 1), ending.takesTheGrid ? 2.0 : 1.5);
  }
}

// A close request after a "Použít nové nastavení" keeps its result.
TEST_F(SetPatMatTest, ACloseAfterUseKeepsTheResult) {
  // Confirmed with "ANO", given a 4 at (0,0), then Use before the close request.
  auto* editor = new SetPatMat(openedMatrix(), builtInMatrix(), nullptr);
  press(editor->Button4);
  type(editor->Grid1, 0, 0, "4");
  press(editor->Button3);
  editor->Close();
  EXPECT_EQ(editor->NewParMat(0, 0), 4.0);
}

}  // namespace
