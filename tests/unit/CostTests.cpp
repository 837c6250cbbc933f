/*
 * Pins the investment-cost estimate and its display text. investmentCosts multiplies each
 * measure's area or volume, as the price row's unit flag chooses, by the minimum, maximum and
 * average prices, and sums the rows in single precision. groupThousands then turns each sum into
 * spaced digits. The cases fix the example prices, the rounding after every row, which rows are
 * read when the tables differ in length, the refusal of tables with too few columns, and the
 * grouping rule, which depends on the length of the text.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "DimensioningTestSites.h"
#include "dimensioning/model/CostEstimate.h"
#include "dimensioning/model/DimensioningKernels.h"

namespace slq {
namespace {

using test::measuresWith;
using test::Size;

TEST(CostEstimate, ExamplesFromThePriceTable) {
  struct Case {
    const char* name;
    std::vector<Size> sizes;
    const char* min;
    const char* max;
    const char* avg;
  };
  // In each size the middle number picks the column, 1 for a volume and 0 for an area, so a
  // storage measure that is given only an area costs nothing.
  const Case cases[] = {
      {"nothing ticked", {}, "0", "0", "0"},
      {"dry basin 100 m3 and rain garden 50 m2",
       {{0, 1, 100}, {3, 0, 50}},
       "171 250", "428 750", "300 000"},
      {"rain garden 300 m2 and infiltration 500 m2",
       {{3, 0, 300}, {5, 0, 500}},
       "687 500", "2 087 500", "1 387 500"},
      {"rainwater storage 10 m3", {{11, 1, 10}}, "167 000", "167 000",
       "167 000"},
      {"water features have no price", {{16, 0, 1000}}, "0", "0", "0"},
      {"intensive green roof 100 m2", {{17, 0, 100}}, "375 000", "650 000",
       "512 500"},
      // Priced per m³: the area of a storage measure does not count.
      {"dry basin with area only", {{0, 0, 500}}, "0", "0", "0"},
      {"negative size lowers", {{3, 0, -10}}, "-6 250", "-33 750", "-20 000"},
      {"both green roofs", {{4, 0, 10}, {17, 0, 10}}, "50 000", "121 000",
       "85 500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CostEstimate cost =
        investmentCosts(measuresWith(c.sizes), priceTable()).value();
    EXPECT_EQ(groupThousands(cost.minimum), c.min);
    EXPECT_EQ(groupThousands(cost.maximum), c.max);
    EXPECT_EQ(groupThousands(cost.average), c.avg);
  }
}

TEST(CostEstimate, SumsAreRoundedToSinglePrecisionAfterEveryRow) {
  // 16777216 + 1 + 1: each single-precision addition drops the 1.
  arma::mat prices(3, 4, arma::fill::zeros);
  prices(0, kPriceMinCol) = 16777216;
  // A unit flag of 1 makes row 0 price its volume, while rows 1 and 2 keep flag 0 and price their
  // area.
  prices(0, kPriceUnitFlagCol) = 1;
  prices(1, kPriceMinCol) = 1;
  prices(2, kPriceMinCol) = 1;
  arma::mat measures(3, 2, arma::fill::zeros);
  measures(0, kMeasureVolumeCol) = 1;
  measures(1, kMeasureAreaCol) = 1;
  measures(2, kMeasureAreaCol) = 1;
  const CostEstimate cost = investmentCosts(measures, prices).value();
  EXPECT_EQ(cost.minimum, 16777216.0f);
  EXPECT_EQ(groupThousands(cost.minimum), "16 777 216");
}

TEST(CostEstimate, LargeCostShowsItsSingleDigits) {
  arma::mat prices(1, 4, arma::fill::zeros);
  prices(0, kPriceMinCol) = 123456789;
  // 123456789 has no exact float, and the nearest is 123456792. The maximum becomes 123456790528,
  // whose 12 characters stay ungrouped, and the average 1234.5 rounds half away from zero to 1
  // 235.
  prices(0, kPriceMaxCol) = 123456789012.0;
  prices(0, kPriceAvgCol) = 1234.5;
  arma::mat measures(1, 2, arma::fill::zeros);
  measures(0, kMeasureAreaCol) = 1;
  const CostEstimate cost = investmentCosts(measures, prices).value();
  EXPECT_EQ(groupThousands(cost.minimum), "123 456 792");
  EXPECT_EQ(groupThousands(cost.maximum), "123456790528");
  EXPECT_EQ(groupThousands(cost.average), "1 235");
}

TEST(CostEstimate, UnitFlagThatIsNotANumberMeansVolume) {
  arma::mat prices(1, 4, arma::fill::zeros);
  prices(0, kPriceMinCol) = 10;
  prices(0, kPriceUnitFlagCol) = std::numeric_limits<double>::quiet_NaN();
  arma::mat measures(1, 2, arma::fill::zeros);
  measures(0, kMeasureAreaCol) = 5;
  measures(0, kMeasureVolumeCol) = 7;
  // Pricing the area would give 50; 70 is the volume, 7 times 10.
  EXPECT_EQ(investmentCosts(measures, prices)->minimum, 70.0f);
}

TEST(CostEstimate, ReadsOnlyRowsBothTablesHave) {
  // The intensive green roof lies beyond the ten price rows.
  const arma::mat measures = measuresWith({{3, 0, 1}, {17, 0, 100}});
  // 375 625 is 625 for the rain garden's 1 m² plus 375 000 for the roof's 100 m². The ten-row
  // table stops before measure row 17, so only the 625 remains.
  EXPECT_EQ(investmentCosts(measures, priceTable())->minimum, 375625.0f);
  EXPECT_EQ(investmentCosts(measures, priceTable().rows(0, 9))->minimum,
            625.0f);
}

TEST(CostEstimate, HugeSizesOverflowToAnEmptyText) {
  // Row 2's huge volume, priced in single precision, overflows to infinity, which groupThousands
  // shows as empty text.
  const CostEstimate cost =
      investmentCosts(measuresWith({{2, 1, 1e300}}), priceTable()).value();
  EXPECT_EQ(groupThousands(cost.minimum), "");
  EXPECT_EQ(groupThousands(cost.average), "");
}

TEST(CostEstimate, TablesWithoutTheirColumnsAreRefused) {
  const arma::mat measures = measuresWith({{3, 0, 100}});
  // Three price columns or one measure column are too few, and an empty table has none; each gives
  // an empty result instead of a partial sum.
  EXPECT_FALSE(investmentCosts(measures, priceTable().cols(0, 2)));
  EXPECT_FALSE(investmentCosts(measures.cols(0, 0), priceTable()));
  EXPECT_FALSE(investmentCosts(arma::mat(), priceTable()));
  EXPECT_FALSE(investmentCosts(measures, arma::mat()));
  // Fewer rows are not a different shape: rows beyond either are not read.
  EXPECT_EQ(investmentCosts(measures.rows(0, 3), priceTable())->minimum,
            62500.0f);
}

TEST(ThousandsGrouping, ByTextLength) {
  struct Case {
    float cost;
    const char* text;
  };
  // The cost is first rounded to a whole number, half away from zero, and the sign of -0 is kept.
  // Texts of 4 to 11 characters are then split into groups of three from the right, with the minus
  // sign counting as a character, so -123 becomes "- 123". Shorter and longer texts stay as they
  // are.
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},                          // 3 characters
      {999.4f, "999"},
      {999.5f, "1 000"},                     // 4 characters
      {1234, "1 234"},
      {1234.5f, "1 235"},                    // half away from zero
      {12345, "12 345"},
      {123456, "123 456"},
      {1234567, "1 234 567"},
      {12345678, "12 345 678"},
      {123456789.0f, "123 456 792"},            // nearest single value
      {1234567890.0f, "1 234 567 936"},         // 10 characters
      {12345678901.0f, "12 345 678 848"},    // 11 characters
      {123456789012.0f, "123456790528"},     // 12 characters: unchanged
      {1e20f, "100000002004087734272"},
      {-1, "-1"},
      {-12, "-12"},                          // 3 characters
      {-123, "- 123"},                       // the minus sign counts
      {-1234, "-1 234"},
      {-123456, "- 123 456"},
      {-1234567890.0f, "-1 234 567 936"},       // 11 characters
      {-12345678901.0f, "-12345678848"},     // 12 characters
      {-0.4f, "-0"},
      {-1234.5f, "-1 235"},
  };
  for (const Case& c : cases) EXPECT_EQ(groupThousands(c.cost), c.text) << c.cost;
}

TEST(ThousandsGrouping, NotFiniteGivesEmptyText) {
  // Infinity of either sign and NaN give no digits at all.
  EXPECT_EQ(groupThousands(std::numeric_limits<float>::infinity()), "");
  EXPECT_EQ(groupThousands(-std::numeric_limits<float>::infinity()), "");
  EXPECT_EQ(groupThousands(std::numeric_limits<float>::quiet_NaN()), "");
}

}  // namespace
}  // namespace slq
