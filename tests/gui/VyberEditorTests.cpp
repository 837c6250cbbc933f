// "Změna parametrů" in the measure-selection window: the editor works on
// copies of the window's matrices, and what it hands back ranks from the
// next choice on, in that window only.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>

#include "RankingWindowDriver.h"
#include "common/Text.h"
#include "gui/PreferenceEditorDriver.h"
#include "support/TempFolder.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::ranking;
using namespace slq::test::editor;

class VyberEditor : public slq::test::WindowTest {};

// "Změna parametrů", with the editor worked through by `steps`.
void changeParameters(Vyber* window, std::function<void(SetPatMat*)> steps) {
  wxTEST_DIALOG(menu(window, window->MenuItem1), WorkEditor(std::move(steps)));
}

TEST_F(VyberEditor, EditorOpensOnCopiesOfTheCurrentAndTheBuiltInMatrix) {
  Vyber* window = openWindow<Vyber>();
  const arma::mat current = openedMatrix();
  window->ParamMat = current;  // as an earlier use of the editor leaves it
  changeParameters(window, [&](SetPatMat* editor) {
    EXPECT_EQ(editor->GetParent(), window);
    EXPECT_TRUE(sameMatrix(editor->ParMat, current));
    press(editor->Button4);
    EXPECT_TRUE(showsMatrix(editor->Grid1, current));
    press(editor->Button1);
    EXPECT_TRUE(showsMatrix(editor->Grid1, builtInMatrix()));
    press(editor->Button2);
  });
  EXPECT_TRUE(sameMatrix(window->ParamMat, current));
  EXPECT_TRUE(sameMatrix(window->Default_Mat, builtInMatrix()));
}

TEST_F(VyberEditor, TheResultBecomesTheWindowsMatrix) {
  for (const EditorEnding& ending : editorEndings()) {
    SCOPED_TRACE(ending.name);
    Vyber* window = openWindow<Vyber>();
    changeParameters(window, ending.steps);
    EXPECT_TRUE(sameMatrix(window->ParamMat,
                           ending.takesTheGrid ? wholeNumbersOf(builtInMatrix())
                                               : builtInMatrix()));
    // Measure 1, "Přehřívání/sucho": 2.5 in the built-in matrix.
    EXPECT_EQ(window->ParamMat(0, 4), ending.takesTheGrid ? 3.0 : 2.5);
    window->Destroy();
  }
}

TEST_F(VyberEditor, TheRankingOnScreenChangesOnlyAtTheNextChoice) {
  Vyber* window = openWindow<Vyber>();
  pick(window, 1, 0);  // "Přehřívání"
  const std::vector<int> before = itemsShown(window);
  const std::vector<std::string> labelsBefore = labelsShown(window);
  ASSERT_EQ(before[8], 1);  // measure 1 first among the 40 % ones
  // Measure 1 gets 5 points for "Přehřívání" instead of 2.
  changeParameters(window, [](SetPatMat* editor) {
    press(editor->Button4);
    type(editor->Grid1, 0, 0, "5");
    press(editor->Button3);
  });
  EXPECT_EQ(window->ParamMat(0, 0), 5.0);
  EXPECT_EQ(itemsShown(window), before);
  EXPECT_EQ(labelsShown(window), labelsBefore);

  pick(window, 1, 0);
  const std::vector<int> after = itemsShown(window);
  EXPECT_EQ(after[0], 1);  // now at 100 %, first in catalogue order
  EXPECT_EQ(labelsShown(window)[0], "100 %");
}

TEST_F(VyberEditor, EachWindowKeepsItsOwnMatrix) {
  Vyber* first = openWindow<Vyber>();
  Vyber* second = openWindow<Vyber>();
  changeParameters(first, [](SetPatMat* editor) {
    press(editor->Button4);
    type(editor->Grid1, 16, 37, "0");
    press(editor->Button3);
  });
  EXPECT_EQ(first->ParamMat(16, 37), 0.0);
  EXPECT_TRUE(sameMatrix(second->ParamMat, builtInMatrix()));

  // Reopened, each editor starts from its own window's matrix.
  changeParameters(first, [](SetPatMat* editor) {
    press(editor->Button4);
    EXPECT_EQ(cell(editor->Grid1, 16, 37), "0");
    press(editor->Button2);
  });
  changeParameters(second, [](SetPatMat* editor) {
    press(editor->Button4);
    EXPECT_EQ(cell(editor->Grid1, 16, 37), "5");
    press(editor->Button2);
  });
  EXPECT_EQ(first->ParamMat(16, 37), 0.0);
}

// The saved built-in matrix: halves as the next whole number up, 17 lines
// of 874 characters and CR LF.
TEST_F(VyberEditor, SavingTheBuiltInMatrixWritesItsWholeNumbers) {
  slq::test::TempFolder folder;
  const std::string path = folder.file("vestavěná.txt");
  Vyber* window = openWindow<Vyber>();
  changeParameters(window, [&](SetPatMat* editor) {
    press(editor->Button4);
    save(editor, path);
    press(editor->Button2);
  });
  const std::string bytes = slq::test::readAll(path);
  EXPECT_EQ(bytes.size(), 17u * (874 + 2));
  // Measure 1 in option columns 0 to 37.
  const int firstRow[38] = {2, 3, 5, 1, 3, 2, 2, 4, 3, 4, 5, 5, 1,
                            1, 5, 1, 3, 3, 1, 3, 5, 3, 4, 5, 5, 5,
                            1, 3, 5, 0, 5, 5, 1, 1, 5, 1, 2, 5};
  std::string line;
  for (int value : firstRow)
    line += "  " + std::to_string(value) + ".00000000000000e+000";
  EXPECT_EQ(bytes.substr(0, 876), line + "\r\n");
  EXPECT_TRUE(sameMatrix(window->ParamMat, builtInMatrix()));
}

// A loaded matrix larger than the grid reaches the window whole; the
// ranking reads its first 17 rows and 38 columns.
TEST_F(VyberEditor, ALargerLoadedMatrixRanksByItsGridPart) {
  slq::test::TempFolder folder;
  arma::mat larger(20, 40, arma::fill::value(1.0));
  larger(16, 0) = 5;  // measure 17 best for "Přehřívání"
  std::string text;
  for (arma::uword i = 0; i < larger.n_rows; ++i) {
    for (arma::uword j = 0; j < larger.n_cols; ++j)
      text += std::to_string(larger(i, j)) + " ";
    text += "\n";
  }
  const std::string path = folder.write("velka.txt", text);
  Vyber* window = openWindow<Vyber>();
  changeParameters(window, [&](SetPatMat* editor) {
    press(editor->Button4);
    load(editor, path);
    press(editor->Button3);
  });
  EXPECT_TRUE(sameMatrix(window->ParamMat, larger));
  pick(window, 1, 0);
  EXPECT_EQ(itemsShown(window)[0], 17);
  EXPECT_EQ(labelsShown(window)[0], "100 %");
  EXPECT_EQ(labelsShown(window)[1], "20 %");

  // The extras belong to that load: the next use of the editor hands back
  // the grid alone.
  changeParameters(window, [&](SetPatMat* editor) {
    press(editor->Button4);
    press(editor->Button3);
  });
  EXPECT_EQ(window->ParamMat.n_rows, 17u);
  EXPECT_EQ(window->ParamMat.n_cols, 38u);
  EXPECT_TRUE(sameMatrix(window->ParamMat, larger.submat(0, 0, 16, 37)));
}

}  // namespace
