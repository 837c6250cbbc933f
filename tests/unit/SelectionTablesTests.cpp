/*
 * Checks the built-in preference matrix and the selection criteria against fixed expectations,
 * reading only shared tables, so the tests need no order. The matrix rates 17 measures (rows)
 * against 38 option columns, and its value set, zero positions and averaged columns are pinned
 * down. Each criterion must own a consecutive block of those columns, and the blocks together must
 * cover kOptionColumnCount. Labels, option texts and measure names are compared exactly, character
 * for character.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dimensioning/model/ReferenceTables.h"
#include "selection/model/PreferenceMatrix.h"
#include "selection/model/SelectionCriteria.h"

namespace slq {
namespace {

TEST(PreferenceMatrix, RatesSeventeenMeasuresForThirtyEightOptions) {
  const arma::mat m = builtInPreferenceMatrix();
  ASSERT_EQ(m.n_rows, 17u);
  ASSERT_EQ(m.n_cols, 38u);
  std::map<double, int> counts;
  // Range-for walks every element of the matrix. Of the 17 x 38 = 646 entries, 332 must be exactly
  // 5.
  for (double value : m) ++counts[value];
  const std::set<double> expectedValues = {0, 1, 1.5, 2, 2.5, 3, 3.5, 4, 5};
  std::set<double> values;
  for (const auto& [value, count] : counts) values.insert(value);
  // Exact double comparison works here because every expected value is a whole or half number, and
  // these are represented exactly.
  EXPECT_EQ(values, expectedValues);
  EXPECT_EQ(counts[5], 332);
}

// Measures are numbered from 1, so a zero in row 0 is reported as measure 1.
TEST(PreferenceMatrix, OnlyEcologicalBurdenKnocksMeasuresOut) {
  const arma::mat m = builtInPreferenceMatrix();
  std::vector<std::pair<int, int>> zeros;  // measure number, column
  for (arma::uword column = 0; column < m.n_cols; ++column)
    for (arma::uword row = 0; row < m.n_rows; ++row)
      if (m(row, column) == 0) zeros.push_back({int(row) + 1, int(column)});
  // Pairs are pushed column by column, then row by row, so this list is ordered by column first.
  // Column 29 is the first column of the eighth criterion's block (see the firsts table below).
  const std::vector<std::pair<int, int>> expected = {
      {1, 29}, {6, 29},  {7, 29},  {8, 29},
      {9, 29}, {10, 29}, {11, 29}, {13, 29}};
  EXPECT_EQ(zeros, expected);
}

TEST(PreferenceMatrix, CombinedThemesAreTheMeansOfTheirSingleThemes) {
  const arma::mat m = builtInPreferenceMatrix();
  struct Combined {
    int column, first, second;
  };
  // Columns 4, 5 and 6 of the first criterion must each equal the mean of two single-theme
  // columns: 0 and 1, 0 and 3, 1 and 3.
  for (const Combined& c : {Combined{4, 0, 1}, {5, 0, 3}, {6, 1, 3}}) {
    for (arma::uword row = 0; row < m.n_rows; ++row) {
      SCOPED_TRACE(testing::Message()
                   << "column " << c.column << ", measure " << row + 1);
      EXPECT_EQ(m(row, c.column), (m(row, c.first) + m(row, c.second)) / 2);
    }
  }
}

TEST(SelectionCriteria, OwnConsecutiveBlocksOfTheThirtyEightColumns) {
  const auto& criteria = selectionCriteria();
  ASSERT_EQ(criteria.size(), 11u);
  // Each first column is the running sum of the earlier counts: 0, 0+7=7, 7+5=12, and so on up to
  // 35. The last block then ends at 35+3=38.
  const arma::uword firsts[] = {0, 7, 12, 18, 21, 24, 26, 29, 31, 33, 35};
  const std::size_t counts[] = {7, 5, 6, 3, 3, 2, 3, 2, 2, 2, 3};
  arma::uword next = 0;
  for (std::size_t n = 0; n < criteria.size(); ++n) {
    SCOPED_TRACE(criteria[n].label);
    EXPECT_EQ(criteria[n].firstColumn, firsts[n]);
    EXPECT_EQ(criteria[n].firstColumn, next);
    EXPECT_EQ(criteria[n].options.size(), counts[n]);
    next += criteria[n].options.size();
  }
  EXPECT_EQ(next, arma::uword(kOptionColumnCount));

  const auto blocks = selectionOptionBlocks();
  ASSERT_EQ(blocks.size(), criteria.size());
  EXPECT_EQ(blocks[7].firstColumn, 29u);  // "Ano" of "Ekologická zátěz"
  // The last option of the last block must fall on column 37, the final one of 38.
  EXPECT_EQ(blocks[10].firstColumn + blocks[10].optionCount - 1, 37u);
}

TEST(SelectionCriteria, LabelsAndOptionsReadAsWritten) {
  const auto& criteria = selectionCriteria();
  const std::vector<std::string> labels = {
      "Preferované téma",
      "Funkční typ rozvojové plochy",
      "Prostor pro realizaci HDV",
      "Poměr nepropustných a vsakovacích ploch",
      "Propustnost půd",
      "Sklon terénu",
      "Výška hladiny podzemní vody",
      "Ekologická zátěz",
      "Přítomnost recipientu",
      "Potřeba údržby",
      "Cena opatření Kč/m2"};
  for (std::size_t n = 0; n < labels.size(); ++n)
    EXPECT_EQ(criteria[n].label, labels[n]);

  // Takes a criterion number counted from 1, not an index.
  const auto options = [&](int n) {
    return std::vector<std::string>(criteria[n - 1].options.begin(),
                                    criteria[n - 1].options.end());
  };
  EXPECT_EQ(options(1), (std::vector<std::string>{
                            "Přehřívání", "Sucho", "Záplavy", "Akumulace vody",
                            "Přehřívání/sucho", "Přehřívání/akumulace",
                            "Sucho/akumulace"}));
  EXPECT_EQ(options(2),
            (std::vector<std::string>{
                "Bytové domy", "Rodinné domy", "Výroba a skladování",
                "Občanská vybavenost", "Rekreace a sport"}));
  EXPECT_EQ(options(3), (std::vector<std::string>{
                            "Liniový", "Bodový", "Plošný", "Liniový / bodový",
                            "Liniový / plošný", "Bodový / plošný"}));
  // Ending in a blank, without a unit.
  EXPECT_EQ(options(4), (std::vector<std::string>{"< 5 ", "5 - 15 ", "> 15 "}));
  EXPECT_EQ(options(5),
            (std::vector<std::string>{"Nízká", "Střední", "Vysoká"}));
  EXPECT_EQ(options(6), (std::vector<std::string>{"< 5 %", "> 5 %"}));
  EXPECT_EQ(options(7),
            (std::vector<std::string>{"< 1 m", "1 - 2 m", "> 2 m"}));
  EXPECT_EQ(options(8), (std::vector<std::string>{"Ano", "Ne"}));
  EXPECT_EQ(options(9), (std::vector<std::string>{"Ano", "Ne"}));
  EXPECT_EQ(options(10),
            (std::vector<std::string>{"Nízká", "Není relevantní"}));
  EXPECT_EQ(options(11),
            (std::vector<std::string>{"Nízká", "Střední", "Není relevantní"}));
  // The named criterion constants are 0-based indexes, so they must select the second and sixth
  // labels.
  EXPECT_EQ(criteria[kDevelopmentTypeCriterion].label,
            std::string("Funkční typ rozvojové plochy"));
  EXPECT_EQ(criteria[kTerrainSlopeCriterion].label,
            std::string("Sklon terénu"));
}

TEST(SelectionCriteria, MeasureThirteenIsWrittenWithACommaHere) {
  EXPECT_EQ(std::string(selectionMeasureName(0)), "Suchá (detenční) nádrž");
  EXPECT_EQ(std::string(selectionMeasureName(12)),
            "Tůň, mokřad v urbanizované krajině");
  EXPECT_EQ(std::string(selectionMeasureName(16)), "Vodní prvky");
  // Every measure name except index 12 must match kMeasureNames. Index 12 is checked on its own
  // above.
  for (int i = 0; i < kMeasureCount; ++i) {
    if (i == 12) continue;
    EXPECT_EQ(std::string(selectionMeasureName(i)), kMeasureNames[i]) << i;
  }
  // Indexes outside 0 to kMeasureCount-1, on either side, must give an empty name rather than
  // fail.
  EXPECT_EQ(std::string(selectionMeasureName(-1)), "");
  EXPECT_EQ(std::string(selectionMeasureName(kMeasureCount)), "");
}

}  // namespace
}  // namespace slq
