/*
 * Ranks the measure catalogue with rankItems against a preference matrix and a list of chosen
 * options per criterion. The table cases are checked for order and score labels. Further tests
 * cover the percent scoring, per-criterion values with knock-outs, ties, larger loaded matrices
 * and refused input. Generic rules without knock-out and copyInRankOrder are tested on a small
 * matrix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/MeasureRankingCases.h"
#include "ranking/model/Ranking.h"
#include "selection/model/SelectionCriteria.h"

namespace slq {
namespace {

using test::MeasureRankingCase;

// Ranks the kMeasureCount measures using the catalogue's option blocks and the measure rules. It
// returns no ranking when the matrix or the choices cannot be ranked.
std::optional<Ranking> rankMeasures(const arma::mat& matrix,
                                    const std::vector<int>& chosen) {
  return rankItems(matrix, kMeasureCount, selectionOptionBlocks(), chosen,
                   kMeasureRankingRules);
}

using test::itemNumbers;
using test::labelsOf;

TEST(MeasureRanking, RanksEveryCaseAsExpected) {
  for (const MeasureRankingCase& c : test::measureRankingCases()) {
    SCOPED_TRACE(c.name);
    const auto ranking = rankMeasures(test::matrixOf(c), test::chosenAfter(c));
    ASSERT_TRUE(ranking);
    // itemNumbers turns the 0-based rank order into 1-based measure numbers, as the
    // catalogue-order test shows.
    EXPECT_EQ(itemNumbers(ranking->order), test::expectedOrder(c));
    EXPECT_EQ(labelsOf(ranking->scores), test::expectedLabels(c));
  }
}

TEST(MeasureRanking, ScoresArePercentOfFivePointsPerChosenCriterion) {
  std::vector<int> chosen(kSelectionCriterionCount, kNotChosen);
  chosen[0] = 4;  // "Přehřívání/sucho"
  chosen[1] = 0;  // "Bytové domy"
  chosen[4] = 0;  // "Nízká"
  chosen[5] = 0;  // "< 5 %"
  const auto ranking = rankMeasures(builtInPreferenceMatrix(), chosen);
  ASSERT_TRUE(ranking);
  // Measure 8: 2.5 + 4 + 1 + 5 of 20 points.
  ASSERT_EQ(ranking->order(14), 7u);
  // With four chosen criteria the maximum is 4 × 5 = 20 points, so 12.5 points give 12.5 / 20 ×
  // 100 = 62.5, at rank position 14.
  EXPECT_EQ(ranking->scores(14), 62.5);
  chosen.assign(kSelectionCriterionCount, kNotChosen);
  chosen[0] = 0;
  chosen[1] = 0;
  chosen[5] = 0;
  // Measures 1, 3, 8 and 12: 11 of 15 points.
  const auto thirds = rankMeasures(builtInPreferenceMatrix(), chosen);
  ASSERT_TRUE(thirds);
  // Three chosen criteria give 15 points at most, so 11 points give 1100 / 15 percent. It is
  // written as that same division so that the exact double comparison holds.
  EXPECT_EQ(thirds->scores(11), 1100.0 / 15);
}

TEST(MeasureRanking, PerCriterionValuesMarkKnockOutsAndUnchosenCriteria) {
  arma::mat matrix = builtInPreferenceMatrix();
  matrix(2, 0) = -1;  // measure 3, "Přehřívání"
  std::vector<int> chosen(kSelectionCriterionCount, kNotChosen);
  chosen[0] = 0;  // "Přehřívání"
  chosen[7] = 0;  // "Ano" of "Ekologická zátěz"
  const auto ranking = rankMeasures(matrix, chosen);
  ASSERT_TRUE(ranking);
  const arma::mat& values = ranking->criterionValues;
  // One row per measure and one column per selection criterion.
  ASSERT_EQ(values.n_rows, 17u);
  ASSERT_EQ(values.n_cols, 11u);
  EXPECT_EQ(values(0, 0), 2);            // measure 1 scores for its theme
  EXPECT_EQ(values(0, 7), kKnockedOut);  // and is excluded by the burden
  EXPECT_EQ(values(1, 7), 5);
  EXPECT_EQ(values(2, 0), 0);  // a loaded -1 counts nothing
  for (int criterion : {1, 2, 3, 4, 5, 6, 8, 9, 10})
    EXPECT_TRUE(arma::all(values.col(criterion) == 0)) << criterion;
}

// When every score ties at zero, the order falls back to catalogue order.
TEST(MeasureRanking, NothingChosenScoresEverythingZeroInCatalogueOrder) {
  const auto ranking =
      rankMeasures(builtInPreferenceMatrix(),
                   std::vector<int>(kSelectionCriterionCount, kNotChosen));
  ASSERT_TRUE(ranking);
  EXPECT_TRUE(arma::all(ranking->scores == 0));
  EXPECT_EQ(itemNumbers(ranking->order),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                              16, 17}));
}

// A loaded file may hold more rows and columns than the measures and options;
// only theirs are read.
TEST(MeasureRanking, ReadsOnlyTheMeasuresAndOptionsOfALargerMatrix) {
  for (const MeasureRankingCase& c : test::measureRankingCases()) {
    SCOPED_TRACE(c.name);
    // The test matrix fills the first 17 rows and 38 columns. Rows 17 to 19 hold 1000, which would
    // top every score if they were read.
    arma::mat larger(20, 41, arma::fill::zeros);
    larger.submat(0, 0, 16, 37) = test::matrixOf(c);
    larger.rows(17, 19).fill(1000);
    const auto ranking = rankMeasures(larger, test::chosenAfter(c));
    ASSERT_TRUE(ranking);
    EXPECT_EQ(itemNumbers(ranking->order), test::expectedOrder(c));
    EXPECT_EQ(labelsOf(ranking->scores), test::expectedLabels(c));
  }
}

// Each case must return no ranking instead of indexing past the matrix. The cases are a matrix one
// row or one column short, an empty matrix, an option index past its criterion's options, a
// negative option index, and a choice list one criterion short.
TEST(MeasureRanking, RefusesWhatItCannotRankWithoutReadingPastTheMatrix) {
  std::vector<int> valid(kSelectionCriterionCount, kNotChosen);
  valid[0] = 0;
  const arma::mat full = builtInPreferenceMatrix();
  struct Case {
    const char* name;
    arma::mat matrix;
    std::vector<int> chosen;
  };
  std::vector<int> beyondItsOptions = valid;
  beyondItsOptions[5] = 2;  // "Sklon terénu" has two options
  std::vector<int> negative = valid;
  negative[1] = -2;
  const std::vector<Case> cases = {
      {"a measure short", full.rows(0, 15), valid},
      {"an option column short", full.cols(0, 36), valid},
      {"empty", arma::mat(), valid},
      {"option beyond its criterion", full, beyondItsOptions},
      {"negative option", full, negative},
      {"a criterion short", full,
       std::vector<int>(kSelectionCriterionCount - 1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(rankMeasures(c.matrix, c.chosen));
  }
}

// The enforcement tools rank with 2 points per chosen criterion and no
// knock-out: a 0 only adds nothing.
TEST(Ranking, WithoutKnockOutAZeroAddsNothing) {
  // Worked example for chosen {1, 0}: column 1 gives 2, 0, 1, 0 and column 2 gives 1, 2, 0, 0. The
  // sums 3, 2, 1, 0 out of 4 points give 75, 50, 25 and 0. In case {0, 1}, items 1 and 2 tie at 50
  // and stay in catalogue order.
  const arma::mat matrix = {
      // criterion 1 (2 options), criterion 2 (3 options)
      {0, 2, 1, 0, 2},
      {1, 0, 2, 1, 0},
      {2, 1, 0, 0, 1},
      {0, 0, 0, 0, 0},
  };
  // Each block holds the first option column of a criterion and its option count.
  const std::vector<OptionBlock> criteria = {{0, 2}, {2, 3}};
  const RankingRules rules{2, false};
  struct Case {
    std::vector<int> chosen;
    std::vector<arma::uword> order;
    std::vector<double> scores;
  };
  const std::vector<Case> cases = {
      {{0, kNotChosen}, {2, 1, 0, 3}, {100, 50, 0, 0}},
      {{kNotChosen, 2}, {0, 2, 1, 3}, {100, 50, 0, 0}},
      {{1, 0}, {0, 1, 2, 3}, {75, 50, 25, 0}},
      {{0, 1}, {1, 2, 0, 3}, {50, 50, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto ranking = rankItems(matrix, 4, criteria, c.chosen, rules);
    ASSERT_TRUE(ranking);
    EXPECT_EQ(arma::conv_to<std::vector<arma::uword>>::from(ranking->order),
              c.order);
    EXPECT_EQ(arma::conv_to<std::vector<double>>::from(ranking->scores),
              c.scores);
    // Without knock-out, no per-criterion value is ever negative.
    EXPECT_TRUE(arma::all(arma::vectorise(ranking->criterionValues) >= 0));
  }
}

TEST(Ranking, CopiesCatalogueListsInRankOrder) {
  const std::string catalogue[4] = {"a", "b", "c", "d"};
  std::string ranked[4];
  // Each ranked slot i receives catalogue[order(i)], so order {2, 0, 3, 1} yields c, a, d, b.
  copyInRankOrder(catalogue, arma::uvec{2, 0, 3, 1}, ranked);
  EXPECT_EQ(ranked[0], "c");
  EXPECT_EQ(ranked[1], "a");
  EXPECT_EQ(ranked[2], "d");
  EXPECT_EQ(ranked[3], "b");
}

}  // namespace
}  // namespace slq
