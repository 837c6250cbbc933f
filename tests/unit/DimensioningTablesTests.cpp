#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "DimensioningTestSites.h"
#include "common/model/NumberText.h"
#include "dimensioning/model/ReferenceTables.h"
#include "dimensioning/model/WindowRules.h"

namespace slq {
namespace {

using test::firstMeasureTable;

// Whether `value` is the double nearest to a decimal of at most `places`
// places, not a widened single-precision value.
bool isDecimal(double value, int places) {
  return readNumber(formatFixed(value, places)) == value;
}

TEST(DimensioningTables, SizesAreFixed) {
  EXPECT_EQ(runoffCoefficientTable().n_rows, 12u);
  EXPECT_EQ(runoffCoefficientTable().n_cols, 3u);
  EXPECT_EQ(greenFactorTable().n_elem, 12u);
  EXPECT_EQ(stationRainfallTable().n_rows, 22u);
  EXPECT_EQ(stationRainfallTable().n_cols, 17u);
  EXPECT_EQ(areaSplitKey().n_rows, 7u);
  EXPECT_EQ(areaSplitKey().n_cols, 5u);
  EXPECT_EQ(kmziLimits().n_rows, 3u);
  EXPECT_EQ(kmziLimits().n_cols, 5u);
  EXPECT_EQ(firstMeasureTable().n_rows, 20u);
  EXPECT_EQ(firstMeasureTable().n_cols, 6u);
  EXPECT_EQ(priceTable().n_rows, 20u);
  EXPECT_EQ(priceTable().n_cols, 4u);
  EXPECT_EQ(measureOrder().n_elem, 17u);
}

// A coefficient never falls as the slope grows; every value is the double
// nearest to its decimal.
TEST(DimensioningTables, RunoffCoefficientsAndGreenFactors) {
  const arma::mat c = runoffCoefficientTable();
  const arma::vec g = greenFactorTable();
  for (arma::uword category = 0; category < c.n_rows; ++category) {
    SCOPED_TRACE(category);
    for (arma::uword slope = 0; slope < c.n_cols; ++slope) {
      EXPECT_GE(c(category, slope), 0);
      EXPECT_LE(c(category, slope), 1);
      EXPECT_TRUE(isDecimal(c(category, slope), 2)) << c(category, slope);
      if (slope > 0) {
        EXPECT_GE(c(category, slope), c(category, slope - 1));
      }
    }
    EXPECT_GE(g(category), 0);
    EXPECT_TRUE(isDecimal(g(category), 1)) << g(category);
  }
  EXPECT_NE(c(0, 0), static_cast<double>(0.95f));
  // Roofs run off alike on every slope, water areas never, watercourses
  // wholly; neither roofs nor paved roads are green.
  for (int slope = 0; slope < 3; ++slope) {
    EXPECT_EQ(c(0, slope), 0.95);
    EXPECT_EQ(c(10, slope), 0);
    EXPECT_EQ(c(11, slope), 1);
  }
  EXPECT_EQ(g(0), 0);
  EXPECT_EQ(g(1), 0);
  EXPECT_EQ(g(9), 2.2);
}

TEST(DimensioningTables, StationDesignRainfall) {
  const arma::mat t = stationRainfallTable();
  struct Case {
    const char* station;
    double depth15;
  };
  const Case cases[] = {
      {"Brno", 16.5},
      {"Seč", 20.6},
      {"Polička", 16},
      {"Horské lokality nad 650 m n.m.", 17},
  };
  for (const Case& k : cases) {
    int item = -1;
    for (int s = 0; s < kStationChoiceCount; ++s)
      if (std::strcmp(kStationChoiceItems[s], k.station) == 0) item = s;
    ASSERT_GT(item, 0) << k.station;
    EXPECT_EQ(t(item - 1, kDesignRainfallColumn), k.depth15) << k.station;
  }
  // Spot checks of other columns catch a shifted row or column.
  EXPECT_EQ(t(0, 0), 9.5);
  EXPECT_EQ(t(0, 16), 60.2);
  EXPECT_EQ(t(21, 16), 178.8);
  EXPECT_EQ(t(9, 10), 49.5);
  EXPECT_EQ(t(19, 5), 25.2);
  // Depths grow with the duration at every station.
  for (arma::uword r = 0; r < t.n_rows; ++r)
    for (arma::uword c = 1; c < t.n_cols; ++c)
      EXPECT_GT(t(r, c), t(r, c - 1)) << "station row " << r << " col " << c;
  EXPECT_EQ(kRainDurationMinutes[kDesignRainfallColumn], 15);
}

// The columns themselves are pinned by the split examples of
// KeySplit.SplitsByTheKeyWithHalvesAwayFromZero.
TEST(DimensioningTables, SplitKeyColumnsAreWholePercentsSummingToHundred) {
  const arma::mat k = areaSplitKey();
  for (arma::uword t = 0; t < k.n_cols; ++t) {
    EXPECT_EQ(arma::accu(k.col(t)), 100.0) << "type " << t;
    for (arma::uword r = 0; r < k.n_rows; ++r) {
      EXPECT_GE(k(r, t), 0) << "type " << t << " row " << r;
      EXPECT_EQ(k(r, t), std::floor(k(r, t))) << "type " << t << " row " << r;
    }
  }
  // Only recreation puts anything on the water areas of row 6.
  for (int t = 0; t < 4; ++t) EXPECT_EQ(k(5, t), 0) << "type " << t;
  EXPECT_GT(k(5, 4), 0);
}

// Each type's very good and excellent limits lie 0.3 and 0.6 above its basic
// one. The limits themselves are pinned by the ratings of
// DimensioningRating.AtEachLimit.
TEST(DimensioningTables, KmziLimitsRiseByThreeTenthsPerClass) {
  const arma::mat l = kmziLimits();
  for (arma::uword t = 0; t < l.n_cols; ++t) {
    SCOPED_TRACE(testing::Message() << "type " << t);
    for (arma::uword r = 0; r < l.n_rows; ++r)
      EXPECT_TRUE(isDecimal(l(r, t), 1)) << l(r, t);
    EXPECT_EQ(formatFixed(l(1, t) - l(0, t), 3), "0.300");
    EXPECT_EQ(formatFixed(l(2, t) - l(0, t), 3), "0.600");
  }
}

TEST(DimensioningTables, MeasureTableStartsWithZeroSizes) {
  const arma::mat m = firstMeasureTable();
  for (int r = 0; r < 20; ++r) {
    SCOPED_TRACE(testing::Message() << "row " << r);
    EXPECT_EQ(m(r, kMeasureAreaCol), 0);
    EXPECT_EQ(m(r, kMeasureVolumeCol), 0);
    for (int c = kMeasureCoefficientCol; c <= kMeasureKmziFactorCol; ++c) {
      EXPECT_GE(m(r, c), 0);
      EXPECT_TRUE(isDecimal(m(r, c), 2)) << m(r, c);
    }
    EXPECT_LE(m(r, kMeasureKmziFactorCol), 2.8);
    // Like a surface, a measure runs off no less on a steeper slope.
    EXPECT_LE(m(r, 2), m(r, 3));
    EXPECT_LE(m(r, 3), m(r, 4));
  }
  // Only measures that are surfaces themselves run off.
  const std::set<int> withCoefficients = {3, 4, 5, 6, 7, 13, 15, 17};
  for (int r = 0; r < 20; ++r) {
    const double sum = m(r, 2) + m(r, 3) + m(r, 4);
    EXPECT_EQ(sum > 0, withCoefficients.count(r) == 1) << "row " << r;
  }
}

// The factor a window gives lands in the last row's KMZI factor and
// nowhere else.
TEST(DimensioningTables, MeasureTablePutsTheGivenFactorInItsLastRowOnly) {
  const arma::mat without = measureTable(0);
  const arma::mat with = measureTable(7.25);
  ASSERT_EQ(arma::size(with), arma::size(without));
  EXPECT_EQ(with(kRetentionFactorRow, kMeasureKmziFactorCol), 7.25);
  arma::mat difference = with - without;
  difference(kRetentionFactorRow, kMeasureKmziFactorCol) = 0;
  EXPECT_EQ(arma::accu(arma::abs(difference)), 0.0);
}

// The prices themselves are pinned by CostEstimate.ExamplesFromThePriceTable.
TEST(DimensioningTables, PriceTable) {
  const arma::mat p = priceTable();
  for (int r = 0; r < 20; ++r) {
    SCOPED_TRACE(r);
    EXPECT_LE(p(r, kPriceMinCol), p(r, kPriceAvgCol));
    EXPECT_LE(p(r, kPriceAvgCol), p(r, kPriceMaxCol));
    EXPECT_EQ(p(r, kPriceAvgCol), (p(r, kPriceMinCol) + p(r, kPriceMaxCol)) / 2);
  }
  // Water features and the last two rows have no price.
  for (int r : {16, 18, 19}) EXPECT_EQ(arma::accu(p.row(r)), 0) << r;
  // Storage is priced per m³: the unit flag marks exactly the first
  // window's storage measures, which are also exactly the measures that
  // have a volume field.
  const std::vector<int>& rows = dimenzRules().storageRows;
  const std::set<int> storage(rows.begin(), rows.end());
  std::set<int> volumeFields;
  for (const MeasureSizeCell& c : kMeasureSizeCells)
    if (c.column == kMeasureVolumeCol) volumeFields.insert(c.row);
  EXPECT_EQ(volumeFields, storage);
  for (int r = 0; r < 20; ++r)
    EXPECT_EQ(p(r, kPriceUnitFlagCol) != 0, storage.count(r) == 1) << r;
}

TEST(DimensioningTables, Texts) {
  EXPECT_STREQ(kSurfaceCategoryNames[0], "Zpevněné plochy - střechy");
  EXPECT_STREQ(kSurfaceCategoryNames[2],
               "Komunikace - propustné (zatravňovací dlažba)");
  EXPECT_STREQ(kSurfaceCategoryNames[8],
               "Zeleň - smíšená, zahrady, uliční zeleň");
  EXPECT_STREQ(kSurfaceCategoryNames[11], "Vodní toky");
  EXPECT_STREQ(kSlopeClassNames[0], "< 1 %");
  EXPECT_STREQ(kSlopeClassNames[1], "1 - 5 %");
  EXPECT_STREQ(kSlopeClassNames[2], "> 5 %");
  EXPECT_STREQ(kDevelopmentTypeNames[0], "Bytové domy");
  EXPECT_STREQ(kDevelopmentTypeNames[3], "Občanská vybavenost");
  EXPECT_STREQ(kDevelopmentTypeNames[4], "Rekreace a sport");
  EXPECT_STREQ(kDevelopmentTypeNames[kCustomDevelopmentType], "Vlastní");
  EXPECT_STREQ(kStationChoiceItems[0], "Místní údaje");
  EXPECT_STREQ(kStationChoiceItems[1], "Brno");
  EXPECT_STREQ(kStationChoiceItems[10], "Pěčín");
  EXPECT_STREQ(kStationChoiceItems[22], "Horské lokality nad 650 m n.m.");
  EXPECT_STREQ(kMeasureNames[0], "Suchá (detenční) nádrž");
  EXPECT_STREQ(kMeasureNames[4], "Zelené střechy");
  EXPECT_STREQ(kMeasureNames[7], "Soustředné povrchové vsakování");
  EXPECT_STREQ(kMeasureNames[12], "Tůň / mokřad v urbanizované krajině");
  EXPECT_STREQ(kMeasureNames[16], "Vodní prvky");
  EXPECT_STREQ(kRatingWords[0], "Nedostatečná");
  EXPECT_STREQ(kRatingWords[1], "Základní");
  EXPECT_STREQ(kRatingWords[2], "Velmi dobrá");
  EXPECT_STREQ(kRatingWords[3], "Výborná");
  EXPECT_STREQ(kNoRatingWord, " ");
  // Distinct names: a duplicate would break matching by text.
  std::set<std::string> categories(kSurfaceCategoryNames.begin(),
                                   kSurfaceCategoryNames.end());
  EXPECT_EQ(categories.size(), 12u);
  std::set<std::string> stations(kStationChoiceItems.begin(),
                                 kStationChoiceItems.end());
  EXPECT_EQ(stations.size(), 23u);
  std::set<std::string> measures(kMeasureNames.begin(), kMeasureNames.end());
  EXPECT_EQ(measures.size(), 17u);
}

TEST(DimensioningTables, SizeCellsFollowTheMeasures) {
  // Every area cell and volume cell fed by a field, and nothing else.
  const std::set<int> areaRows = {0, 1, 3, 4, 5, 6, 7, 10, 12, 13, 14, 15, 16, 17};
  std::set<int> seenArea;
  int previousMeasure = 1;
  for (const MeasureSizeCell& c : kMeasureSizeCells) {
    EXPECT_TRUE(c.row == c.measureNumber - 1 ||
                (c.measureNumber == 5 && c.row == kIntensiveRoofRow));
    EXPECT_GE(c.measureNumber, previousMeasure);
    previousMeasure = c.measureNumber;
    if (c.column == kMeasureAreaCol) seenArea.insert(c.row);
  }
  EXPECT_EQ(seenArea, areaRows);
}

TEST(DimensioningTables, ShapesTheModelReads) {
  EXPECT_TRUE(isMeasureTable(firstMeasureTable()));
  EXPECT_TRUE(isMeasureTable(firstMeasureTable().rows(0, 17)));
  EXPECT_FALSE(isMeasureTable(firstMeasureTable().rows(0, 16)));
  EXPECT_FALSE(isMeasureTable(firstMeasureTable().cols(0, 4)));
  EXPECT_FALSE(isMeasureTable(arma::mat(20, 7, arma::fill::zeros)));
  EXPECT_TRUE(isPriceTable(priceTable()));
  EXPECT_TRUE(isPriceTable(priceTable().rows(0, 3)));
  EXPECT_FALSE(isPriceTable(priceTable().cols(0, 2)));
  EXPECT_TRUE(isAreaMatrix(arma::mat(15, 8, arma::fill::zeros)));
  EXPECT_TRUE(isAreaMatrix(arma::mat(0, 8)));
  EXPECT_FALSE(isAreaMatrix(arma::mat(15, 7, arma::fill::zeros)));
  EXPECT_FALSE(isAreaMatrix(arma::mat()));
}

}  // namespace
}  // namespace slq
