// The ranked evaluation as the user sees it: every choice re-ranks the
// measures and rewrites the whole picture grid.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "RankingWindowDriver.h"
#include "cases/MeasureRankingCases.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::ranking;
using slq::test::MeasureRankingCase;

class VyberRanking : public slq::test::WindowTest {};

std::vector<std::string> namesOf(const std::vector<int>& measures) {
  std::vector<std::string> names;
  for (int m : measures) names.push_back(slq::selectionMeasureName(m - 1));
  return names;
}

TEST_F(VyberRanking, EveryCaseThroughTheChoices) {
  for (const MeasureRankingCase& c : slq::test::measureRankingCases()) {
    SCOPED_TRACE(c.name);
    Vyber* w = openWindow<Vyber>();
    w->ParamMat = slq::test::matrixOf(c);  // as the editor would hand it over
    for (const slq::test::Pick& p : c.picks) {
      pick(w, p.criterion, p.option);
      expectGridShowsItsRanking(w);
    }
    EXPECT_EQ(itemsShown(w), slq::test::expectedOrder(c));
    EXPECT_EQ(labelsShown(w), slq::test::expectedLabels(c));
    EXPECT_EQ(tooltipsShown(w), namesOf(slq::test::expectedOrder(c)));
    w->Destroy();
    slq::test::flushEvents();
  }
}

TEST_F(VyberRanking, KeepsThePerCriterionValuesOfTheLastEvaluation) {
  Vyber* w = openWindow<Vyber>();
  pick(w, 1, 0);  // "Přehřívání"
  pick(w, 8, 0);  // "Ano" of "Ekologická zátěz"
  EXPECT_EQ(w->EvaluMat(0, 0), 2);
  EXPECT_EQ(w->EvaluMat(0, 7), -9999);  // measure 1 is knocked out
  EXPECT_EQ(w->EvaluMat(1, 7), 5);
  EXPECT_EQ(w->EvaluMat(1, 1), 0);  // criterion 2 has no choice
}

TEST_F(VyberRanking, ChoicesInAnyOrderAndRepeatedlyRankAsTheModelDoes) {
  Vyber* w = openWindow<Vyber>();
  std::mt19937 random(20240611);
  const auto& criteria = slq::selectionCriteria();
  for (int step = 0; step < 150; ++step) {
    const int n = std::uniform_int_distribution<int>(0, 10)(random);
    const int option = std::uniform_int_distribution<int>(
        0, static_cast<int>(criteria[n].options.size()) - 1)(random);
    SCOPED_TRACE(testing::Message() << "step " << step);
    pick(w, n + 1, option);

    std::vector<int> chosen;
    for (wxChoice* choice : choices(w))
      chosen.push_back(choice->GetSelection());
    const auto model = slq::rankItems(
        slq::builtInPreferenceMatrix(), slq::kMeasureCount,
        slq::selectionOptionBlocks(), chosen, slq::kMeasureRankingRules);
    ASSERT_TRUE(model);
    for (int k = 0; k < slq::kMeasureCount; ++k) {
      EXPECT_EQ(w->poradi_opatreni_(k), model->order(k) + 1.0);
      EXPECT_EQ(w->SumVec(k), model->scores(k));
    }
    if (step % 10 == 0) expectGridShowsItsRanking(w);
  }
  expectGridShowsItsRanking(w);
}

TEST_F(VyberRanking, AnEditedMatrixTakesEffectAtTheNextChoice) {
  Vyber* w = openWindow<Vyber>();
  pick(w, 1, 0);
  const std::vector<int> before = itemsShown(w);
  w->ParamMat(1, 0) = 0;  // knocks measure 2 out under "Přehřívání"
  EXPECT_EQ(itemsShown(w), before);

  pick(w, 6, 0);
  EXPECT_EQ(itemsShown(w).back(), 2);
  EXPECT_EQ(labelsShown(w).back(), "0 %");
  EXPECT_EQ(w->Default_Mat(1, 0), 5);
}

TEST_F(VyberRanking, TwoWindowsRankIndependently) {
  Vyber* first = openWindow<Vyber>();
  Vyber* second = openWindow<Vyber>();
  first->ParamMat(1, 0) = 0;
  pick(first, 1, 0);
  pick(second, 1, 0);
  EXPECT_EQ(itemsShown(first).back(), 2);
  EXPECT_EQ(itemsShown(second).front(), 2);
  EXPECT_EQ(second->Choice1->GetSelection(), 0);
  EXPECT_EQ(second->ParamMat(1, 0), 5);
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
  EXPECT_EQ(itemsShown(w), (std::vector<int>{4, 5, 13, 14, 15, 16, 17, 2, 6,
                                                7, 9, 1, 3, 8, 12, 10, 11}));
}

}  // namespace
