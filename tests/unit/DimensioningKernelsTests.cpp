/*
 * Pins the dimensioning kernels on area matrices built by areaMatrix. Each row holds an area, a
 * category and a slope, from which a runoff coefficient and a green factor are looked up, and
 * peakRunoff, runoffVolume, kmzi, roofArea and areaSum reduce the rows in single precision.
 * Further cases cover fillMeasureSizes writing the size fields into the measure table, rateKmzi
 * placing a KMZI among a development type's three limits, ratingLook picking words and colours,
 * and the climate-change raise of the rainfall. Expected values are exact floats or formatted
 * texts, so any change in rounding shows up.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "DimensioningTestSites.h"
#include "common/model/NumberText.h"
#include "dimensioning/model/DimensioningKernels.h"

namespace slq {
namespace {

using test::areaMatrix;
using test::housingSite;
using test::kBrno;

TEST(DimensioningToSingle, RoundsLikeTheHardwareAndOverflowsToInfinity) {
  EXPECT_EQ(toSingle(0.1), 0.1f);
  // 16777217 lies halfway between two floats and goes to the even one. The two hex cases below
  // bracket the point past FLT_MAX where rounding stops at FLT_MAX and starts giving infinity.
  EXPECT_EQ(toSingle(16777217.0), 16777216.0f);  // tie to even
  EXPECT_EQ(toSingle(123456789.0), 123456792.0f);
  EXPECT_EQ(toSingle(FLT_MAX), FLT_MAX);
  EXPECT_EQ(toSingle(0x1.fffffefp127), FLT_MAX);  // rounds down to FLT_MAX
  EXPECT_TRUE(std::isinf(toSingle(0x1.ffffffp127)));
  EXPECT_TRUE(std::isinf(toSingle(1e300)));
  EXPECT_LT(toSingle(-1e300), 0);
  EXPECT_TRUE(std::isinf(toSingle(-1e300)));
  EXPECT_TRUE(std::isnan(toSingle(std::nan(""))));
}

// ---- Reading the area rows ------------------------------------------------

TEST(DimensioningAreaMatrix, RowWithCategoryAndSlope) {
  const arma::mat m = areaMatrix({{500, 0, 1}});
  ASSERT_EQ(m.n_rows, 15u);
  ASSERT_EQ(m.n_cols, 8u);
  // Category 0 with slope 1 gives coefficient 0.95 in column 3, and the columns after it stay 0.
  // The matrix still has 15 rows though only one is given; the rest are empty.
  const double expected[8] = {500, 0, 1, 0.95, 0, 0, 0, 0};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(m(0, c), expected[c]) << c;
  // roofArea counts the rows of category 0, here the only row.
  EXPECT_EQ(roofArea(m), 500.0f);
}

TEST(DimensioningAreaMatrix, MissingSelectionsGiveNoCoefficientOrFactor) {
  struct Case {
    const char* name;
    test::AreaRow row;
    float roof;
  };
  // A missing choice is -1. Either one missing leaves both looked-up columns at 0, yet roofArea
  // still counts the first row, since it goes by category 0 alone.
  const Case cases[] = {
      {"roof without slope", {300, 0, -1}, 300},
      {"slope without category", {300, -1, 2}, 0},
      {"neither", {300, -1, -1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const arma::mat m = areaMatrix({c.row});
    EXPECT_EQ(m(0, kAreaCol), 300);
    EXPECT_EQ(m(0, kCategoryCol), c.row.category);
    EXPECT_EQ(m(0, kSlopeCol), c.row.slope);
    EXPECT_EQ(m(0, kRunoffCoefficientCol), 0);
    EXPECT_EQ(m(0, kGreenFactorCol), 0);
    EXPECT_EQ(roofArea(m), c.roof);
  }
}

TEST(DimensioningAreaMatrix, FreshWindowReadsEmptyRows) {
  const arma::mat m = areaMatrix({});
  // Unused rows read area 0 with category and slope -1, the same as a row whose choices were never
  // made.
  for (arma::uword r = 0; r < 15; ++r) {
    EXPECT_EQ(m(r, kAreaCol), 0);
    EXPECT_EQ(m(r, kCategoryCol), -1);
    EXPECT_EQ(m(r, kSlopeCol), -1);
    EXPECT_EQ(m(r, kRunoffCoefficientCol), 0);
    EXPECT_EQ(m(r, kGreenFactorCol), 0);
  }
  EXPECT_EQ(roofArea(m), 0.0f);
  EXPECT_EQ(areaSum(m), 0.0f);
  EXPECT_EQ(incompleteRowCount(m), 0);
}

TEST(DimensioningAreaMatrix, OutOfTableIndicesAreNeverLookedUp) {
  // Category 12 in the first row and slope 3 in the second lie past the lookup table, so each row
  // gets coefficient 0.
  const arma::mat m = areaMatrix({{100, 12, 1}, {100, 3, 3}});
  EXPECT_EQ(m(0, kRunoffCoefficientCol), 0);
  EXPECT_EQ(m(1, kRunoffCoefficientCol), 0);
}

TEST(DimensioningAreaMatrix, RoofAreaIsASingleSum) {
  // The category-1 row is left out: 120.5 + 80.25 = 200.75, which is exact in single precision.
  EXPECT_EQ(roofArea(areaMatrix({{120.5, 0, 0}, {80.25, 0, 2}, {50, 1, 0}})),
            200.75f);
  // 16777216 + 1 + 1 in single precision stays 16777216.
  EXPECT_EQ(roofArea(areaMatrix({{16777216, 0, 0}, {1, 0, 0}, {1, 0, 0}})),
            16777216.0f);
}

TEST(DimensioningAreaMatrix, IncompleteRowsCountOnlyPositiveAreas) {
  // A row counts when its area is above 0 and its category or slope is still -1. Rows of zero or
  // negative area never count, whatever they lack.
  EXPECT_EQ(incompleteRowCount(areaMatrix({{200, -1, 1}})), 1);
  EXPECT_EQ(incompleteRowCount(areaMatrix({{200, 3, -1}, {5, -1, -1}})), 2);
  EXPECT_EQ(incompleteRowCount(areaMatrix({{0, -1, -1}, {-40, 3, -1}})), 0);
  EXPECT_EQ(incompleteRowCount(housingSite()), 0);
}

TEST(DimensioningMeasureSizes, EnabledFieldsFeedTheirCells) {
  std::array<double, kMeasureSizeFieldCount> values{};
  std::array<bool, kMeasureSizeFieldCount> enabled{};
  values.fill(7);
  values[6] = 300;  // extensive green roofs
  values[7] = 150;  // intensive green roofs
  enabled[6] = enabled[7] = true;
  enabled[1] = true;  // volume of measure 1
  values[1] = 100;
  arma::mat stale = test::firstMeasureTable();
  stale(3, 0) = 999;  // left over from an earlier run
  // With EnabledFields only ticked fields write their cells. Cells of unticked fields are zeroed,
  // which clears the stale 999 and measure 0's area even though every field holds 7.
  const arma::mat m =
      fillMeasureSizes(stale, values, enabled, SizeReading::EnabledFields);
  EXPECT_EQ(m(4, 0), 300);
  EXPECT_EQ(m(17, 0), 150);
  EXPECT_EQ(m(4, 1), 0);
  EXPECT_EQ(m(17, 1), 0);
  EXPECT_EQ(m(0, 1), 100);
  EXPECT_EQ(m(0, 0), 0);  // its area field is disabled
  EXPECT_EQ(m(3, 0), 0);
  // Constant columns survive.
  EXPECT_TRUE(arma::approx_equal(
      m.cols(2, 5), test::firstMeasureTable().cols(2, 5), "absdiff", 0));
  // Only field 1 is both ticked and a volume field, so row 0 alone is flagged.
  const RowFlags flags = volumeFieldsEnabled(enabled);
  for (int r = 0; r < kMeasureTableRows; ++r) EXPECT_EQ(flags[r], r == 0) << r;
}

TEST(DimensioningMeasureSizes, EveryFieldCountsWhenTheWindowReadsThemAll) {
  std::array<double, kMeasureSizeFieldCount> values{};
  for (int f = 0; f < kMeasureSizeFieldCount; ++f) values[f] = f + 1;
  const std::array<bool, kMeasureSizeFieldCount> noneEnabled{};
  // EveryField ignores the ticks. Field f holds f + 1 and lands in the cell that kMeasureSizeCells
  // names for it, while cells that no field feeds keep the values measureTable gave them.
  const arma::mat m =
      fillMeasureSizes(measureTable(dimenzovaniRules().retentionRowFactor),
                       values, noneEnabled, SizeReading::EveryField);
  for (int f = 0; f < kMeasureSizeFieldCount; ++f)
    EXPECT_EQ(m(kMeasureSizeCells[f].row, kMeasureSizeCells[f].column), f + 1)
        << "field " << f;
  EXPECT_EQ(m(17, 0), 8);   // "Intenziv:"
  EXPECT_EQ(m(2, 0), 0);    // fed by no field
  EXPECT_EQ(m(18, 1), 0);
  EXPECT_EQ(m(19, 5), 0.8);
}

TEST(DimensioningMeasureSizes, CellsOutsideASmallerTableAreLeftOut) {
  std::array<double, kMeasureSizeFieldCount> values{};
  values.fill(5);
  std::array<bool, kMeasureSizeFieldCount> enabled{};
  enabled.fill(true);
  // Without row 17 the intensive green roof has no cell.
  const arma::mat rows = fillMeasureSizes(
      test::firstMeasureTable().rows(0, 16), values, enabled,
      SizeReading::EnabledFields);
  EXPECT_EQ(rows.n_rows, 17u);
  EXPECT_EQ(rows(16, 0), 5);
  // Without the volume column nothing is written.
  const arma::mat column = fillMeasureSizes(
      test::firstMeasureTable().cols(0, 0), values, enabled,
      SizeReading::EveryField);
  EXPECT_EQ(arma::accu(column), 0);
}

// ---- Kernels --------------------------------------------------------------

TEST(DimensioningKernels, WorkedExample) {
  const arma::mat m = areaMatrix({{1000, 0, 1}, {500, 6, 1}});
  // 950 + 50 m² reduced, 0.1 ha at 183.337 l/s/ha.
  const PeakRunoff q = peakRunoff(m, kBrno);
  // peak is in m³/s: 18.3337 l/s over 1000. The volume is the reduced area times the depth, 1000
  // m² x 16.5 mm = 16.5 m³.
  EXPECT_EQ(q.peak, 0.0183337f);
  EXPECT_EQ(q.reducedArea, 1000.0f);
  EXPECT_FLOAT_EQ(runoffVolume(m, kBrno), 16.5f);
  // The roofs carry no green factor and the lawn carries 1.1, so the KMZI is 500 x 1.1 / 1500.
  EXPECT_EQ(kmzi(m, 1500), toSingle(550.0 / 1500));
}

TEST(DimensioningKernels, HousingSiteAtBrno) {
  const arma::mat site = housingSite();
  const PeakRunoff q = peakRunoff(site, kBrno);
  // The reduced 4550 m² are 0.455 ha, and 0.455 x 183.337 = 83.42 l/s, shown as 0.083 m³/s and,
  // per hectare of the 10000 m² total, as 83.4. The volume is 4550 x 0.0165 = 75.075 m³, shown as
  // 75.1.
  EXPECT_EQ(formatFixed(q.peak, 3), "0.083");
  EXPECT_EQ(formatFixed(specificRunoff(q.peak, 10000), 1), "83.4");
  EXPECT_EQ(formatFixed(runoffVolume(site, kBrno), 1), "75.1");
  EXPECT_EQ(formatFixed(kmzi(site, 10000), 3), "0.823");
  EXPECT_EQ(q.reducedArea, 4550.0f);
}

TEST(DimensioningKernels, SecondWindowExamples) {
  // One row of 10000 m², total 10000, Brno.
  const arma::mat roofs = areaMatrix({{10000, 0, 1}});
  const PeakRunoff q = peakRunoff(roofs, kBrno);
  // 0.95 ha x 183.337 = 174.17 l/s, 9500 m² x 16.5 mm = 156.75 m³, and roofs alone give a KMZI of
  // 0.
  EXPECT_FLOAT_EQ(q.peak, 0.17417015f);
  EXPECT_EQ(q.reducedArea, 9500.0f);
  EXPECT_FLOAT_EQ(runoffVolume(roofs, kBrno), 156.75f);
  EXPECT_EQ(kmzi(roofs, 10000), 0.0f);
  // On slope 0 the lawn's coefficient is 0.05, half the 0.1 it has on slope 1: 10000 x 0.05 = 500
  // m², and 500 x 0.0165 = 8.25 m³.
  const arma::mat lawn = areaMatrix({{10000, 6, 0}});
  EXPECT_FLOAT_EQ(peakRunoff(lawn, kBrno).peak, 0.00916685f);
  EXPECT_EQ(peakRunoff(lawn, kBrno).reducedArea, 500.0f);
  EXPECT_FLOAT_EQ(runoffVolume(lawn, kBrno), 8.25f);
  EXPECT_EQ(kmzi(lawn, 10000), 1.1f);
  // A hectare of watercourses (coefficient 1) runs off the intensity
  // itself: 16.5 x 166.67 / 15 = 183.337006 l/s in single precision.
  const PeakRunoff stream = peakRunoff(areaMatrix({{10000, 11, 0}}), kBrno);
  EXPECT_EQ(stream.peak, 0.183337003f);
  EXPECT_EQ(stream.reducedArea, 10000.0f);
}

// The depth and the sum are single values: 8645 m² of watercourses under
// 10 mm give 86.4499969 m³, shown as 86.4, where doubles would show 86.5.
TEST(DimensioningKernels, SinglePrecisionChangesTheShownDigit) {
  const float volume = runoffVolume(areaMatrix({{8645, 11, 0}}), 10);
  EXPECT_EQ(volume, 86.4499969f);
  EXPECT_EQ(formatFixed(volume, 1), "86.4");
  EXPECT_EQ(formatFixed(8645 * 10 / 1000.0, 1), "86.5");
}

TEST(DimensioningKernels, NegativeAreasAndEmptyRows) {
  const arma::mat empty = areaMatrix({});
  EXPECT_EQ(peakRunoff(empty, kBrno).peak, 0.0f);
  EXPECT_EQ(peakRunoff(empty, kBrno).reducedArea, 0.0f);
  EXPECT_EQ(runoffVolume(empty, kBrno), 0.0f);
  EXPECT_EQ(kmzi(empty, 100), 0.0f);
  // A negative area lowers peak and volume, is ignored by the KMZI, and only
  // the volume total is clamped.
  const arma::mat mixed = areaMatrix({{1000, 0, 1}, {-400, 6, 1}});
  // 17.417 l/s of roofs less 0.733 l/s of the negative lawn.
  EXPECT_EQ(peakRunoff(mixed, kBrno).peak, 0.016683666f);
  // 15.675 m³ of roofs less 0.66 m³ of the negative lawn.
  EXPECT_EQ(runoffVolume(mixed, kBrno), 15.0150003f);
  // The roof has no green factor and the negative lawn row is skipped, so the KMZI is 0 rather
  // than below it.
  EXPECT_EQ(kmzi(mixed, 1000), 0.0f);
  const arma::mat negative = areaMatrix({{-1000, 0, 1}});
  EXPECT_EQ(peakRunoff(negative, kBrno).peak, -0.017417016f);
  // The peak keeps its sign, -17.417 l/s, while the volume total is held at 0.
  EXPECT_EQ(runoffVolume(negative, kBrno), 0.0f);
  // A rainfall of 0 gives no runoff at all.
  EXPECT_EQ(peakRunoff(housingSite(), 0).peak, 0.0f);
  EXPECT_EQ(runoffVolume(housingSite(), 0), 0.0f);
}

TEST(DimensioningKernels, KmziCountsVolumeOfRowsWithoutArea) {
  arma::mat m = areaMatrix({{1000, 6, 1}});
  // The row is appended as row 15 with area 0; its columns 6 and 7 supply the 2 and the 50 of the
  // product below.
  m.insert_rows(m.n_rows, arma::rowvec{0, 0, 1, 0, 0, 0, 2.0, 50});
  // 1000 x 1.1 + 50 x 2 = 1200.
  EXPECT_EQ(kmzi(m, 1000), toSingle(1200.0 / 1000));
  m(15, kAreaCol) = -3;  // not above 0: the volume counts
  EXPECT_EQ(kmzi(m, 1000), toSingle(1200.0 / 1000));
}

TEST(DimensioningKernels, AMatrixOfAnotherShapeGivesNothing) {
  // With seven columns instead of eight every kernel returns 0 instead of reading a column that is
  // absent. A three-column matrix has no incomplete rows, and an empty matrix has no peak.
  const arma::mat narrow = housingSite().cols(0, 6);
  EXPECT_EQ(peakRunoff(narrow, kBrno).peak, 0.0f);
  EXPECT_EQ(peakRunoff(narrow, kBrno).reducedArea, 0.0f);
  EXPECT_EQ(runoffVolume(narrow, kBrno), 0.0f);
  EXPECT_EQ(kmzi(narrow, 10000), 0.0f);
  EXPECT_EQ(roofArea(narrow), 0.0f);
  EXPECT_EQ(areaSum(narrow), 0.0f);
  EXPECT_EQ(incompleteRowCount(areaMatrix({{5, -1, -1}}).cols(0, 2)), 0);
  EXPECT_EQ(peakRunoff(arma::mat(), kBrno).peak, 0.0f);
}

TEST(DimensioningKernels, TotalAreaZeroGivesZeroNotInfinity) {
  // A total area of 0 would divide by zero, so both ratios return 0 instead.
  EXPECT_EQ(kmzi(housingSite(), 0), 0.0f);
  EXPECT_EQ(specificRunoff(0.083f, 0), 0.0f);
}

// What 1e12 m² give is pinned by DimensioningRun.HugeButSingleSiteGivesNumbers.
TEST(DimensioningKernels, HugeInputsAreDetectable) {
  // Beyond single precision the sums overflow; the text is then empty.
  const arma::mat huge = areaMatrix({{1e300, 0, 1}});
  // 1e300 m² become infinity in single precision, and formatFixed turns a value that is not finite
  // into empty text.
  EXPECT_EQ(formatFixed(runoffVolume(huge, kBrno), 1), "");
  EXPECT_EQ(formatFixed(peakRunoff(huge, kBrno).peak, 3), "");
  // Opposite overflows never give a negative-clamped NaN volume.
  const arma::mat opposite = areaMatrix({{1e300, 0, 1}, {-1e300, 0, 1}});
  EXPECT_FALSE(std::isnan(runoffVolume(opposite, kBrno)));
}

// ---- KMZI rating ----------------------------------------------------------

TEST(DimensioningRating, AtEachLimit) {
  const arma::mat limits = kmziLimits();
  using R = KmziRating;
  struct Case {
    int type;
    float k;
    R expected;
  };
  const float above2 = std::nextafter(2.0f, 3.0f);
  // Each type has three limits. Below the first is insufficient, from the first up to the second
  // inclusive is basic, above that up to the third inclusive is very good, and above the third is
  // excellent. nextafter steps one float past a limit to show which side it falls on.
  const Case cases[] = {
      // "Bytové domy" 0.8 / 1.1 / 1.4
      {0, std::nextafter(0.8f, 0.0f), R::Insufficient},
      {0, 0.8f, R::Basic},
      {0, 0.823f, R::Basic},
      {0, 1.1f, R::Basic},
      {0, std::nextafter(1.1f, 2.0f), R::VeryGood},
      {0, 1.4f, R::VeryGood},
      {0, std::nextafter(1.4f, 2.0f), R::Excellent},
      // "Rodinné domy": exactly 1 is basic, anything smaller insufficient.
      {1, 1.0f, R::Basic},
      {1, std::nextafter(1.0f, 0.0f), R::Insufficient},
      // "Výroba a skladování": exactly 1 very good, above excellent.
      {2, 1.0f, R::VeryGood},
      {2, std::nextafter(1.0f, 2.0f), R::Excellent},
      // "Občanská vybavenost"
      {3, 0.6f, R::Basic},
      {3, 0.9f, R::Basic},
      {3, 1.2f, R::VeryGood},
      // "Rekreace a sport": exactly 2 very good.
      {4, 2.0f, R::VeryGood},
      {4, above2, R::Excellent},
      {4, 1.4f, R::Basic},
      {4, 0.0f, R::Insufficient},
      {0, -5.0f, R::Insufficient},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " k " << c.k);
    const auto rating = rateKmzi(c.k, limits, c.type);
    ASSERT_TRUE(rating.has_value());
    EXPECT_EQ(*rating, c.expected);
  }
}

// A KMZI that shows exactly a limit must rate as the table says. Compared
// with the double limits, 1.1f, 1.6f, 1.2f and 1.7f (above their doubles)
// would rate one class too high and 1.4f (below 1.4) one class too low.
TEST(DimensioningRating, LimitsAreComparedInSinglePrecision) {
  const arma::mat limits = kmziLimits();
  ASSERT_GT(static_cast<double>(1.1f), 1.1);
  ASSERT_GT(static_cast<double>(1.6f), 1.6);
  ASSERT_LT(static_cast<double>(1.4f), 1.4);
  struct Case {
    int type;
    float k;
    KmziRating expected;
  };
  const Case cases[] = {
      {0, 1.1f, KmziRating::Basic},    {1, 1.6f, KmziRating::VeryGood},
      {3, 1.2f, KmziRating::VeryGood}, {4, 1.7f, KmziRating::Basic},
      {4, 1.4f, KmziRating::Basic},    {0, 1.4f, KmziRating::VeryGood},
  };
  // Both sides are compared as floats: 1.1f equals the float of the 1.1 limit, so it stays basic
  // although its double is larger.
  for (const Case& c : cases)
    EXPECT_EQ(*rateKmzi(c.k, limits, c.type), c.expected)
        << "type " << c.type << " k " << c.k;
  // Limits already held as widened floats rate the same.
  arma::mat widened = limits;
  // Rounding each limit to float first gives the same limits again, so limits already stored as
  // floats rate exactly as the doubles do.
  for (double& v : widened) v = static_cast<float>(v);
  EXPECT_EQ(*rateKmzi(1.4f, widened, 0), KmziRating::VeryGood);
}

TEST(DimensioningRating, NoColumnNoRating) {
  const arma::mat limits = kmziLimits();
  // -1, the custom type and 99 name no limit column, and infinity or NaN cannot be placed between
  // limits; each gives nullopt.
  EXPECT_FALSE(rateKmzi(1.0f, limits, -1).has_value());
  EXPECT_FALSE(rateKmzi(1.0f, limits, kCustomDevelopmentType).has_value());
  EXPECT_FALSE(rateKmzi(1.0f, limits, 99).has_value());
  EXPECT_FALSE(
      rateKmzi(std::numeric_limits<float>::infinity(), limits, 0).has_value());
  EXPECT_FALSE(
      rateKmzi(std::numeric_limits<float>::quiet_NaN(), limits, 0).has_value());
}

TEST(DimensioningRating, LookOfEachRating) {
  struct Case {
    std::optional<KmziRating> rating;
    const char* word;
    Rgb kmziField;
    Rgb ratingField;
  };
  const Rgb panel4 = kResultsWithoutMeasuresColour;
  // A rating colours both fields alike. No rating gives a blank word, a white KMZI field and a
  // rating field in the panel colour that is passed in, so panel 5 below gets its own colour.
  const Case cases[] = {
      {KmziRating::Insufficient, "Nedostatečná", {255, 0, 0}, {255, 0, 0}},
      {KmziRating::Basic, "Základní", {245, 220, 120}, {245, 220, 120}},
      {KmziRating::VeryGood, "Velmi dobrá", {200, 245, 200}, {200, 245, 200}},
      {KmziRating::Excellent, "Výborná", {0, 255, 0}, {0, 255, 0}},
      {std::nullopt, " ", {255, 255, 255}, {80, 140, 255}},
  };
  for (const Case& c : cases) {
    const RatingLook look = ratingLook(c.rating, panel4);
    SCOPED_TRACE(c.word);
    EXPECT_STREQ(look.word, c.word);
    EXPECT_EQ(look.kmziField.red, c.kmziField.red);
    EXPECT_EQ(look.kmziField.green, c.kmziField.green);
    EXPECT_EQ(look.kmziField.blue, c.kmziField.blue);
    EXPECT_EQ(look.ratingField.red, c.ratingField.red);
    EXPECT_EQ(look.ratingField.green, c.ratingField.green);
    EXPECT_EQ(look.ratingField.blue, c.ratingField.blue);
  }
  const RatingLook panel5 =
      ratingLook(std::nullopt, kResultsWithMeasuresColour);
  EXPECT_EQ(panel5.ratingField.red, 100);
  EXPECT_EQ(panel5.ratingField.green, 230);
  EXPECT_EQ(panel5.ratingField.blue, 155);
}

// ---- Climate-change increase ----------------------------------------------

TEST(DimensioningClimate, RaisedRainfallInSinglePrecision) {
  struct Case {
    float rainfall;
    float percent;
    const char* shown;
  };
  const Case cases[] = {
      {17.0f, 15, "19.5"},   // not the decimal 19.55 rounded up
      {16.5f, 15, "19.0"},
      {16.5f, 20, "19.8"},
      {16.5f, 1, "16.7"},
      {16.5f, 10, "18.1"},
      {20.0f, 15, "23.0"},
      {0.0f, 15, "0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Each percent must first classify as Apply under the dimensioning window's range before it
    // raises the rainfall.
    ASSERT_EQ(classifyClimatePercent(c.percent, ClimateRange::AboveZero),
              ClimatePercent::Apply);
    const auto raised = raiseRainfall(
        c.rainfall, climateFactor(c.percent, ClimateFactor::RoundedOnce));
    ASSERT_TRUE(raised.has_value());
    EXPECT_EQ(formatFixed(*raised, 1), c.shown);
  }
}

TEST(DimensioningClimate, PercentRangeOfEachWindow) {
  using P = ClimatePercent;
  struct Case {
    float percent;
    P aboveZero;     // the dimensioning window
    P zeroToTwenty;  // the second dimensioning window
  };
  // The dimensioning window applies only percents above 0 and gives None for 0, -0 and below. The
  // second window also applies 0 and -0 but refuses negatives. Above 20 both refuse, even one
  // float step past it.
  const Case cases[] = {
      {-FLT_MAX, P::None, P::OutOfRange},
      {-3, P::None, P::OutOfRange},
      {-0.001f, P::None, P::OutOfRange},
      {-0.0f, P::None, P::Apply},
      {0, P::None, P::Apply},
      {0.001f, P::Apply, P::Apply},
      {15, P::Apply, P::Apply},
      {20, P::Apply, P::Apply},
      {std::nextafter(20.0f, 21.0f), P::OutOfRange, P::OutOfRange},
      {20.5f, P::OutOfRange, P::OutOfRange},
      {FLT_MAX, P::OutOfRange, P::OutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(classifyClimatePercent(c.percent, ClimateRange::AboveZero),
              c.aboveZero);
    EXPECT_EQ(classifyClimatePercent(c.percent, ClimateRange::ZeroToTwenty),
              c.zeroToTwenty);
  }
  EXPECT_EQ(climateFactor(15, ClimateFactor::RoundedOnce), 1.15f);
}

// Single-precision steps and a factor rounded once; at 18 % the two
// factors lie on either side of 1.18 and a depth of 27.5 mm (27.5 x 1.18 =
// 32.45) is shown differently. Which window works which way is pinned by
// DimenzInput.EighteenPercentOnTwelveAndAHalfShowsFourteenSeven and
// DimenzovaniRainfall.EighteenPercentIsWorkedOutInSinglePrecisionSteps.
TEST(DimensioningClimate, TheTwoWaysOfWorkingOutTheFactor) {
  struct Case {
    float rainfall;
    float percent;
    const char* roundedOnce;
    const char* singleSteps;
  };
  const Case cases[] = {
      {27.5f, 18, "32.4", "32.5"},
      {42.5f, 18, "50.1", "50.2"},
      {12.5f, 18, "14.7", "14.8"},
      {16.5f, 15, "19.0", "19.0"},
      {17.0f, 15, "19.5", "19.5"},
      {16.5f, 20, "19.8", "19.8"},
      {16.5f, 0, "16.5", "16.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.singleSteps);
    // RoundedOnce and SingleSteps differ only where their factors fall on opposite sides of the
    // exact decimal, as at 18 %; at 15, 20 and 0 % both give the same text.
    const auto once =
        raiseRainfall(c.rainfall, climateFactor(c.percent, ClimateFactor::RoundedOnce));
    const auto steps =
        raiseRainfall(c.rainfall, climateFactor(c.percent, ClimateFactor::SingleSteps));
    ASSERT_TRUE(once && steps);
    EXPECT_EQ(formatFixed(*once, 1), c.roundedOnce);
    EXPECT_EQ(formatFixed(*steps, 1), c.singleSteps);
  }
}

TEST(DimensioningClimate, NegativeRainfallIsLeftAlone) {
  const float factor15 = climateFactor(15, ClimateFactor::RoundedOnce);
  // A negative depth gives nullopt, while a depth of 0 is raised to 0.
  EXPECT_FALSE(raiseRainfall(-5.0f, factor15).has_value());
  EXPECT_TRUE(raiseRainfall(0.0f, factor15).has_value());
  // The largest rainfall raised overflows; the text is then empty, never inf.
  const auto raised =
      raiseRainfall(FLT_MAX, climateFactor(20, ClimateFactor::RoundedOnce));
  ASSERT_TRUE(raised.has_value());
  EXPECT_EQ(formatFixed(*raised, 1), "");
}

}  // namespace
}  // namespace slq
