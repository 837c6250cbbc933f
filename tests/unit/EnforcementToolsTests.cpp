/*
 * Checks the catalogue of enforcement tools and how it is ranked: the 18 by 17 point matrix, the
 * four criteria that split its columns into option blocks, the tool names, and rankItems as
 * rankTools calls it. Each ranking test passes one option index per criterion, or kNotChosen, and
 * reads the order, scores and per-criterion values from the returned Ranking. Cases from
 * ToolRankingCases drive the broad check, and the other tests pin down the score arithmetic and
 * the empty choice.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cases/ToolRankingCases.h"
#include "enforcement/model/EnforcementTools.h"
#include "ranking/model/Ranking.h"

namespace slq {
namespace {

using test::ToolRankingCase;

// Each entry counts within its criterion's block, so option 1 of criterion 2 is column 5.
// rankItems can return no value, so every caller asserts the result before reading it.
std::optional<Ranking> rankTools(const std::vector<int>& chosen) {
  return rankItems(enforcementMatrix(), kToolCount,
                   optionBlocksOf(enforcementCriteria()), chosen,
                   kToolRankingRules);
}

// Only 0, 1 and 2: no value can pass for -1, the mark of a criterion
// without a choice.
TEST(EnforcementMatrix, RatesEighteenToolsWithZeroOneOrTwoPoints) {
  const arma::mat m = enforcementMatrix();
  ASSERT_EQ(arma::size(m), arma::size(18, 17));
  // hist places each entry in the bin of 0, 1 or 2. The counts add to 306, which is 18 times 17,
  // so with the next line no other value can hide in the matrix.
  const arma::uvec counts = arma::hist(arma::vectorise(m), arma::vec{0, 1, 2});
  EXPECT_EQ(arma::accu(m == 0 || m == 1 || m == 2), 18u * 17u);
  EXPECT_EQ(counts(0), 86u);
  EXPECT_EQ(counts(1), 102u);
  EXPECT_EQ(counts(2), 118u);
}

// Criterion 1 takes columns 0 to 3, 2 takes 4 to 8, 3 takes 9 to 11 and 4
// takes 12 to 16.
TEST(EnforcementCriteria, OwnConsecutiveBlocksOfTheSeventeenColumns) {
  std::vector<std::pair<arma::uword, arma::uword>> blocks;
  for (const OptionBlock& block : optionBlocksOf(enforcementCriteria()))
    blocks.push_back({block.firstColumn, block.optionCount});
  const std::vector<std::pair<arma::uword, arma::uword>> expected = {
      {0, 4}, {4, 5}, {9, 3}, {12, 5}};
  EXPECT_EQ(blocks, expected);
  // The last block starts at 12 and holds 5 options, so the blocks end exactly at the column
  // count.
  EXPECT_EQ(12u + 5u, arma::uword(kEnforcementOptionColumnCount));
}

TEST(EnforcementCriteria, LabelsAndOptionsReadAsWritten) {
  struct Expected {
    std::string label;
    std::vector<std::string> options;
  };
  const std::vector<Expected> expected = {
      {"Úroveň zavádění nástrojů",
       {"Nadnárodní", "Národní", "Městské / obecní", "Lokální"}},
      {"Přímo ovlivněný subjekt",
       {"Veřejný investor", "Soukromý investor", "Vlastník nemovitosti",
        "Uživatel nemovitosti", "Správce nemovitosti"}},
      {"Procesní fáze uplatnení", {"Plánovací", "Realizační", "Provozní"}},
      {"Typ rozvojových ploch",
       {"Bytové domy", "Rodinné domy", "Výroba a skladování",
        "Občanská vybavenost", "Rekreace - parky"}},
  };
  const auto& criteria = enforcementCriteria();
  ASSERT_EQ(criteria.size(), expected.size());
  // The options are copied into a vector of strings so that they compare against the expected list
  // whatever container the criterion keeps them in.
  for (std::size_t n = 0; n < criteria.size(); ++n) {
    EXPECT_EQ(criteria[n].label, expected[n].label);
    EXPECT_EQ(std::vector<std::string>(criteria[n].options.begin(),
                                       criteria[n].options.end()),
              expected[n].options);
  }
}

TEST(EnforcementTools, EighteenDistinctNames) {
  // A set drops duplicates, so a size of 18 shows that no two names are equal.
  std::set<std::string> names(std::begin(kToolNames), std::end(kToolNames));
  EXPECT_EQ(names.size(), 18u);
  EXPECT_EQ(std::string(kToolNames[0]), "Technické normy a právní předpisy");
  EXPECT_EQ(std::string(kToolNames[9]), "Řízení projektů");
  EXPECT_EQ(std::string(kToolNames[14]), "Poplatky");
  EXPECT_EQ(std::string(kToolNames[17]), "Zelený marketing a certifikace");
}

TEST(ToolRanking, RanksEveryCaseAsExpected) {
  for (const ToolRankingCase& c : test::toolRankingCases()) {
    SCOPED_TRACE(c.name);
    // SCOPED_TRACE adds the case name to any failure raised inside this loop.
    const auto ranking = rankTools(test::chosenAfter(c));
    ASSERT_TRUE(ranking);
    EXPECT_EQ(test::itemNumbers(ranking->order), test::expectedOrder(c));
    EXPECT_EQ(test::labelsOf(ranking->scores), test::expectedLabels(c));
  }
}

// The score of tool `tool` (1 to 18) in `ranking`.
double scoreOf(const Ranking& ranking, int tool) {
  // order holds zero-based tool indices from the best down, so tool n sits where order equals n -
  // 1, and its score is at the same position. The result is -1 unless the tool is found exactly
  // once.
  const arma::uvec at = arma::find(ranking.order == arma::uword(tool - 1));
  return at.n_elem == 1 ? ranking.scores(at(0)) : -1;
}

TEST(ToolRanking, ScoresArePercentOfTwoPointsPerChosenCriterion) {
  // "Městské / obecní", "Veřejný investor", "Plánovací", "Bytové domy".
  const auto eighths = rankTools({2, 0, 0, 0});
  ASSERT_TRUE(eighths);
  EXPECT_EQ(scoreOf(*eighths, 2), 87.5);  // 2 + 2 + 2 + 1 of 8 points
  // With 8 points at most, 62.5, 37.5 and 25 stand for 5, 3 and 2 points.
  EXPECT_EQ(scoreOf(*eighths, 14), 62.5);
  EXPECT_EQ(scoreOf(*eighths, 13), 37.5);
  EXPECT_EQ(scoreOf(*eighths, 10), 25);
  // Criterion 1 without an option: 6 points at the most.
  const auto thirds = rankTools({kNotChosen, 0, 0, 0});
  ASSERT_TRUE(thirds);
  // Only three criteria count, so 5 of 6 points gives 500 / 6, about 83.3.
  EXPECT_EQ(scoreOf(*thirds, 2), 500.0 / 6);
  EXPECT_EQ(scoreOf(*thirds, 15), 200.0 / 6);
}

TEST(ToolRanking, PerCriterionValuesAreTheChosenColumnsAndZeroElsewhere) {
  const arma::mat m = enforcementMatrix();
  const auto ranking = rankTools({kNotChosen, 1, kNotChosen, 4});
  ASSERT_TRUE(ranking);
  const arma::mat& values = ranking->criterionValues;
  ASSERT_EQ(values.n_rows, 18u);
  ASSERT_EQ(values.n_cols, 4u);
  // Columns of unchosen criteria are zero. Option 1 of criterion 2 is column 4 + 1, and option 4
  // of criterion 4 is column 12 + 4.
  EXPECT_TRUE(arma::all(values.col(0) == 0));
  EXPECT_TRUE(arma::all(values.col(1) == m.col(5)));
  EXPECT_TRUE(arma::all(values.col(2) == 0));
  EXPECT_TRUE(arma::all(values.col(3) == m.col(16)));
}

// The window never ranks without a choice; the model then scores every
// tool 0 in catalogue order instead of dividing by a maximum of 0.
TEST(ToolRanking, NothingChosenScoresEveryToolZeroInCatalogueOrder) {
  const auto ranking =
      rankTools(std::vector<int>(kEnforcementCriterionCount, kNotChosen));
  ASSERT_TRUE(ranking);
  EXPECT_TRUE(arma::all(ranking->scores == 0));
  // Item numbers count from 1, so catalogue order reads 1 to 18.
  EXPECT_EQ(test::itemNumbers(ranking->order),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                              16, 17, 18}));
}

}  // namespace
}  // namespace slq
