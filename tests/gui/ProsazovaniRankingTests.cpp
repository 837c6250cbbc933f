// The ranked evaluation of the enforcement tools as the user sees it: every
// choice re-ranks the tools and rewrites the whole picture grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RankingWindowDriver.h"
#include "cases/ToolRankingCases.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::ranking;
using slq::test::ToolRankingCase;

class ProsazovaniRanking : public slq::test::WindowTest {};

// Turns tool numbers into names by index t - 1; for example, tool 1 gives kToolNames[0]. The
// result is what the tooltips must show in rank order.
std::vector<std::string> namesOf(const std::vector<int>& tools) {
  std::vector<std::string> names;
  for (int t : tools) names.push_back(slq::kToolNames[t - 1]);
  return names;
}

TEST_F(ProsazovaniRanking, EveryCaseThroughTheChoices) {
  // Each case gets a fresh window, so no choice from an earlier case carries over.
  for (const ToolRankingCase& c : slq::test::toolRankingCases()) {
    SCOPED_TRACE(c.name);
    prosazovani* w = openWindow<prosazovani>();
    for (const slq::test::Pick& p : c.picks) {
      pick(w, p.criterion, p.option);
      // The grid is checked after every pick and not only after the last one, because every choice
      // re-ranks the grid and rewrites all of it.
      expectGridShowsItsRanking(w);
    }
    const std::vector<int> expected = slq::test::expectedOrder(c);
    EXPECT_EQ(itemsShown(w), expected);
    EXPECT_EQ(labelsShown(w), slq::test::expectedLabels(c));
    EXPECT_EQ(tooltipsShown(w), namesOf(expected));
    EXPECT_EQ(std::vector<int>(w->poradi_opatreni_.begin(),
                               w->poradi_opatreni_.end()),
              expected);
    // A top-level window is destroyed in a deferred way; flushing events lets that finish before
    // the next case opens another window.
    w->Destroy();
    slq::test::flushEvents();
  }
}

TEST_F(ProsazovaniRanking, KeepsThePerCriterionValuesAndLeavesTheTablesAlone) {
  prosazovani* w = openWindow<prosazovani>();
  pick(w, 2, 1);  // "Soukromý investor", column 5
  pick(w, 4, 4);  // "Rekreace - parky", column 16

  const arma::mat matrix = slq::enforcementMatrix();
  ASSERT_EQ(w->EvaluMat.n_rows, 18u);
  ASSERT_EQ(w->EvaluMat.n_cols, 4u);
  EXPECT_TRUE(arma::all(w->EvaluMat.col(0) == 0));  // nothing chosen: -1 -> 0
  EXPECT_TRUE(arma::all(w->EvaluMat.col(1) == matrix.col(5)));
  EXPECT_TRUE(arma::all(w->EvaluMat.col(2) == 0));
  EXPECT_TRUE(arma::all(w->EvaluMat.col(3) == matrix.col(16)));
  // The score at each rank position: its tool's points of 4.
  for (int k = 0; k < 18; ++k) {
    // poradi_opatreni_ holds tool numbers 1..18, so the tool's row in EvaluMat is tool - 1.
    const arma::uword tool = static_cast<arma::uword>(w->poradi_opatreni_(k));
    // The score is the tool's row sum as a percentage of 4; for example, a row sum of 3 gives 3 *
    // 100 / 4 = 75.
    EXPECT_EQ(w->SumVec(k), arma::accu(w->EvaluMat.row(tool - 1)) * 100 / 4);
  }

  // Ranking must not touch the matrix, the catalogue order or the catalogue names.
  EXPECT_TRUE(arma::approx_equal(w->ParamMat, matrix, "absdiff", 0));
  for (int t = 0; t < 18; ++t) {
    EXPECT_EQ(w->poradi_opatreni(t), t + 1);
    EXPECT_EQ(w->nazvy_opatreni[t], slq::utf8(slq::kToolNames[t]));
  }
}

// The handler reads all four choices, whichever of them fired.
TEST_F(ProsazovaniRanking, EveryChoiceIsReadWhicheverFired) {
  prosazovani* w = openWindow<prosazovani>();
  // SetSelection sends no event, so only the following pick runs the handler, and the expected
  // order depends on both choices.
  w->Choice4->SetSelection(0);  // "Bytové domy", without an event
  pick(w, 1, 1);                // "Národní"
  EXPECT_EQ(itemsShown(w), (std::vector<int>{1, 15, 10, 12, 13, 14, 17, 18, 3,
                                             4, 5, 6, 7, 8, 9, 11, 16, 2}));
  // The first and last score labels belong to the top and bottom rank positions.
  EXPECT_EQ(labelsShown(w).front(), "100 %");
  EXPECT_EQ(labelsShown(w).back(), "25 %");
}

// A pick in one window must leave the other window's choices, grid and EvaluMat untouched.
TEST_F(ProsazovaniRanking, TwoWindowsRankIndependently) {
  prosazovani* first = openWindow<prosazovani>();
  prosazovani* second = openWindow<prosazovani>();

  pick(first, 1, 1);  // "Národní": tool 1 first, tool 11 last
  EXPECT_EQ(second->Choice1->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(labelsShown(second), std::vector<std::string>(18, "%"));
  for (wxBitmapButton* button : pictureButtons(second)) {
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_EQ(button->GetToolTip(), nullptr);
  }
  // The second window's criterion values are still all -1, the state of a window with nothing
  // chosen.
  EXPECT_TRUE(arma::all(arma::vectorise(second->EvaluMat) == -1));

  pick(second, 4, 4);  // "Rekreace - parky": tool 2 first, tool 18 last
  EXPECT_EQ(itemsShown(first).front(), 1);
  EXPECT_EQ(itemsShown(first).back(), 11);
  EXPECT_EQ(itemsShown(second).front(), 2);
  EXPECT_EQ(itemsShown(second).back(), 18);
  EXPECT_EQ(first->Choice4->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(second->Choice1->GetSelection(), wxNOT_FOUND);
}

}  // namespace
