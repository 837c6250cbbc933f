// The measure-selection window ranks by its own preference matrix, which the
// editor may replace: what a changed matrix does to the ranking.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RankingWindowDriver.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::ranking;

class VyberRanking : public slq::test::WindowTest {};

// In that window only: another window ranks by its own matrix.
TEST_F(VyberRanking, AnEditedMatrixTakesEffectAtTheNextChoice) {
  Vyber* w = openWindow<Vyber>();
  Vyber* other = openWindow<Vyber>();
  pick(w, 1, 0);
  const std::vector<int> before = itemsShown(w);
  w->ParamMat(1, 0) = 0;  // knocks measure 2 out under "Přehřívání"
  EXPECT_EQ(itemsShown(w), before);

  pick(w, 6, 0);
  EXPECT_EQ(itemsShown(w).back(), 2);
  EXPECT_EQ(labelsShown(w).back(), "0 %");
  EXPECT_EQ(w->Default_Mat(1, 0), 5);

  pick(other, 1, 0);
  EXPECT_EQ(itemsShown(other).front(), 2);
  EXPECT_EQ(other->ParamMat(1, 0), 5);
}

// Only a loaded file could bring such a matrix: one that lacks measures or
// options ranks nothing and leaves the grid as it was.
TEST_F(VyberRanking, AMatrixWithoutEveryMeasureAndOptionChangesNothing) {
  Vyber* w = openWindow<Vyber>();
  pick(w, 1, 0);
  const std::vector<int> measures = itemsShown(w);
  const std::vector<std::string> labels = labelsShown(w);
  const arma::rowvec scores = w->SumVec;

  for (const arma::mat& small :
       {arma::mat(w->ParamMat.rows(0, 15)), arma::mat(w->ParamMat.cols(0, 36)),
        arma::mat()}) {
    w->ParamMat = small;
    pick(w, 2, 1);
    EXPECT_EQ(itemsShown(w), measures);
    EXPECT_EQ(labelsShown(w), labels);
    EXPECT_TRUE(arma::approx_equal(w->SumVec, scores, "absdiff", 0));
  }
}

TEST_F(VyberRanking, ALargerMatrixIsReadInItsMeasuresAndOptions) {
  Vyber* w = openWindow<Vyber>();
  arma::mat larger(19, 40, arma::fill::zeros);
  larger.submat(0, 0, 16, 37) = w->ParamMat;
  larger.rows(17, 18).fill(9);
  w->ParamMat = larger;
  pick(w, 1, 0);
  pick(w, 2, 0);
  EXPECT_EQ(itemsShown(w), (std::vector<int>{4, 5, 13, 14, 15, 16, 17, 2, 6, 7,
                                             9, 1, 3, 8, 12, 10, 11}));
}

}  // namespace
