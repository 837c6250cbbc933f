// The second editor window: a frame that starts with an empty grid, knows
// no files and no question, and leaves its result in NewParMat.

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "gui/PreferenceEditorDriver.h"
#include "selection/Param_mat.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::editor;

class ParamMatTest : public slq::test::WindowTest {};

TEST_F(ParamMatTest, OpensHiddenWithAnEmptyGridAndAZeroResult) {
  const arma::mat start = openedMatrix();
  // The window is built from a pointer to the matrix and a null parent.
  auto* window = new Param_mat(&start, nullptr);
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(window->GetTitle(), "");
  EXPECT_EQ(window->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE,
            long(wxDEFAULT_FRAME_STYLE));
  EXPECT_EQ(window->GetParent(), nullptr);
  // All 17 x 38 cells start blank: the matrix given is not shown until it is asked for.
  for (int row = 0; row < 17; ++row)
    for (int col = 0; col < 38; ++col)
      ASSERT_EQ(cell(window->Grid1, row, col), "") << row << ", " << col;
  // NewParMat starts as zeros of the grid's size, not as a copy of the input.
  EXPECT_TRUE(sameMatrix(window->NewParMat, arma::zeros(17, 38)));
  EXPECT_TRUE(sameMatrix(window->ParMat, start));
  // No question to answer: everything is there from the start.
  for (wxWindow* control : {static_cast<wxWindow*>(window->Grid1),
                            static_cast<wxWindow*>(window->Button1),
                            static_cast<wxWindow*>(window->StaticText1),
                            static_cast<wxWindow*>(window->StaticLine14)})
    EXPECT_TRUE(control->IsShown()) << control->GetName();
}

TEST_F(ParamMatTest, TakesTheGridsPartOfTheMatrixItIsGiven) {
  arma::mat larger(20, 40, arma::fill::value(4.0));
  // The last cell the grid can hold is given a different value, so a wrong crop would show.
  larger(16, 37) = 1;
  auto* fromLarger = new Param_mat(&larger, nullptr);
  // Only the top-left 17 x 38 block of a larger matrix is taken.
  EXPECT_TRUE(sameMatrix(fromLarger->ParMat, larger.submat(0, 0, 16, 37)));

  const arma::mat smaller(10, 10, arma::fill::value(3.0));
  auto* fromSmaller = new Param_mat(&smaller, nullptr);
  arma::mat padded(17, 38, arma::fill::zeros);
  padded.submat(0, 0, 9, 9).fill(3.0);
  // A smaller matrix is kept in the top-left corner and the rest filled with zeros.
  EXPECT_TRUE(sameMatrix(fromSmaller->ParMat, padded));
}

TEST_F(ParamMatTest, StartsFromTheBuiltInMatrixUnlessGivenOne) {
  // Without a matrix the built-in one is used, and the requested 9 x 9 size gives way to the fixed
  // 1550 x 700 client area.
  auto* window = new Param_mat(nullptr, wxID_ANY, wxPoint(5, 5), wxSize(9, 9));
  EXPECT_TRUE(sameMatrix(window->ParMat, builtInMatrix()));
  EXPECT_EQ(window->GetClientSize(), wxSize(1550, 700));
  // Button1 writes the matrix into the grid but leaves NewParMat at zeros.
  press(window->Button1);
  EXPECT_TRUE(showsMatrix(window->Grid1, builtInMatrix()));
  EXPECT_TRUE(sameMatrix(window->NewParMat, arma::zeros(17, 38)));
}

TEST_F(ParamMatTest, UseOnAnUntouchedWindowGivesZerosAndCloses) {
  auto* window = new Param_mat(nullptr);
  window->Show();
  // Button3 closes the window; with no grid edits NewParMat stays all zeros.
  press(window->Button3);
  EXPECT_TRUE(sameMatrix(window->NewParMat, arma::zeros(17, 38)));
  slq::test::flushEvents();
  EXPECT_TRUE(slq::test::topLevelWindows().empty());
}

TEST_F(ParamMatTest, TheCloseBoxLeavesTheResultAsItWas) {
  const arma::mat start = openedMatrix();
  auto* window = new Param_mat(&start, nullptr);
  window->Show();
  // The typed value is not copied into NewParMat when the window is closed with its close box.
  type(window->Grid1, 0, 0, "3");
  window->Close();
  EXPECT_TRUE(sameMatrix(window->NewParMat, arma::zeros(17, 38)));
  slq::test::flushEvents();
  EXPECT_TRUE(slq::test::topLevelWindows().empty());
}

}  // namespace
