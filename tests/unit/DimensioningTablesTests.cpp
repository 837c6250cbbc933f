#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "dimensioning/model/ReferenceTables.h"
#include "dimensioning/model/WindowRules.h"

namespace slq {
namespace {

arma::mat firstMeasureTable() {
  return measureTable(dimenzRules().retentionRowFactor);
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

// Every value must be the double nearest to its decimal, not a widened float.
TEST(DimensioningTables, RunoffCoefficientsAndGreenFactors) {
  const arma::mat c = runoffCoefficientTable();
  const arma::vec g = greenFactorTable();
  struct Row {
    int category;
    double flat, mid, steep, green;
  };
  const Row rows[] = {
      {0, 0.95, 0.95, 0.95, 0},   {1, 0.7, 0.8, 0.9, 0},
      {2, 0.2, 0.3, 0.4, 1},      {3, 0.5, 0.6, 0.7, 1.2},
      {4, 0.3, 0.4, 0.5, 1.4},    {5, 0.1, 0.15, 0.2, 1.4},
      {6, 0.05, 0.1, 0.15, 1.1},  {7, 0.05, 0.1, 0.15, 1.8},
      {8, 0.05, 0.1, 0.15, 2},    {9, 0, 0.05, 0.1, 2.2},
      {10, 0, 0, 0, 2},           {11, 1, 1, 1, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.category);
    EXPECT_EQ(c(r.category, 0), r.flat);
    EXPECT_EQ(c(r.category, 1), r.mid);
    EXPECT_EQ(c(r.category, 2), r.steep);
    EXPECT_EQ(g(r.category), r.green);
  }
  EXPECT_NE(c(0, 0), static_cast<double>(0.95f));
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

TEST(DimensioningTables, SplitKeyColumnsSumToHundred) {
  const arma::mat k = areaSplitKey();
  for (arma::uword t = 0; t < k.n_cols; ++t)
    EXPECT_EQ(arma::accu(k.col(t)), 100.0) << "type " << t;
  const double recreation[] = {1, 11, 11, 37, 31, 7, 2};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(k(r, 4), recreation[r]);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(k(5, t), 0) << "type " << t;
  const double housing[] = {18, 27, 4, 19, 29, 0, 3};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(k(r, 0), housing[r]);
}

TEST(DimensioningTables, KmziLimits) {
  const arma::mat l = kmziLimits();
  const double expected[3][5] = {{0.8, 1, 0.4, 0.6, 1.4},
                                 {1.1, 1.3, 0.7, 0.9, 1.7},
                                 {1.4, 1.6, 1, 1.2, 2}};
  for (int r = 0; r < 3; ++r)
    for (int t = 0; t < 5; ++t) EXPECT_EQ(l(r, t), expected[r][t]);
}

TEST(DimensioningTables, MeasureTableStartsWithZeroSizes) {
  const arma::mat m = firstMeasureTable();
  for (int r = 0; r < 20; ++r) {
    EXPECT_EQ(m(r, kMeasureAreaCol), 0);
    EXPECT_EQ(m(r, kMeasureVolumeCol), 0);
  }
  const double kmzi[20] = {2,   2,   1.4, 2.8, 1.5, 2.3, 1.4, 2.3, 1.4, 1.4,
                           1.4, 1.4, 2.8, 1.6, 0.9, 1.4, 2,   1.8, 0.7, 1.4};
  for (int r = 0; r < 20; ++r) EXPECT_EQ(m(r, kMeasureKmziFactorCol), kmzi[r]);
  // Non-zero coefficients only in rows 3..7, 13, 15 and 17.
  const std::set<int> withCoefficients = {3, 4, 5, 6, 7, 13, 15, 17};
  for (int r = 0; r < 20; ++r) {
    const double sum = m(r, 2) + m(r, 3) + m(r, 4);
    EXPECT_EQ(sum > 0, withCoefficients.count(r) == 1) << "row " << r;
  }
  EXPECT_EQ(m(4, 2), 0.5);
  EXPECT_EQ(m(4, 3), 0.6);
  EXPECT_EQ(m(4, 4), 0.7);
  EXPECT_EQ(m(17, 2), 0.3);
  EXPECT_EQ(m(17, 3), 0.4);
  EXPECT_EQ(m(17, 4), 0.5);
  EXPECT_EQ(m(13, 2), 0.05);
  EXPECT_EQ(m(13, 4), 0.15);
  EXPECT_EQ(m(9, 3), 0.0);
  EXPECT_EQ(m(kRetentionFactorRow, kMeasureKmziFactorCol), 1.4);
}

TEST(DimensioningTables, PriceTable) {
  const arma::mat p = priceTable();
  struct Case {
    int row;
    double min, max, avg, flag;
  };
  const Case cases[] = {
      {0, 1400, 2600, 2000, 1},    {1, 250, 1500, 875, 1},
      {2, 20000, 38000, 29000, 1}, {3, 625, 3375, 2000, 0},
      {4, 1250, 5600, 3425, 0},    {5, 1000, 2150, 1575, 0},
      {6, 1750, 2250, 2000, 0},    {7, 8000, 10000, 9000, 1},
      {8, 20000, 38000, 29000, 1}, {9, 15000, 25000, 20000, 1},
      {10, 1500, 2000, 1750, 0},   {11, 16700, 16700, 16700, 1},
      {12, 250, 1500, 875, 1},     {13, 1600, 2060, 1830, 0},
      {14, 2600, 3200, 2900, 0},   {15, 3900, 5000, 4450, 0},
      {16, 0, 0, 0, 0},            {17, 3750, 6500, 5125, 0},
      {18, 0, 0, 0, 0},            {19, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(p(c.row, kPriceMinCol), c.min);
    EXPECT_EQ(p(c.row, kPriceMaxCol), c.max);
    EXPECT_EQ(p(c.row, kPriceAvgCol), c.avg);
    EXPECT_EQ(p(c.row, kPriceUnitFlagCol), c.flag);
  }
  // The unit flag marks exactly the storage measures of the first window.
  const std::vector<int>& rows = dimenzRules().storageRows;
  std::set<int> storage(rows.begin(), rows.end());
  for (int r = 0; r < 20; ++r)
    EXPECT_EQ(p(r, kPriceUnitFlagCol) != 0, storage.count(r) == 1) << r;
}

TEST(DimensioningTables, MeasureOrderIsItemPlusOne) {
  const arma::vec o = measureOrder();
  for (int i = 0; i < 17; ++i) EXPECT_EQ(o(i), i + 1);
}

TEST(DimensioningTables, TablesAreFreshCopies) {
  arma::mat m = firstMeasureTable();
  m(3, 0) = 500;
  EXPECT_EQ(firstMeasureTable()(3, 0), 0);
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

TEST(DimensioningTables, PresetCategoriesAndSizeCells) {
  const int preset[] = {0, 1, 9, 8, 6, 10, 3};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(kPresetCategories[k], preset[k]);
  // Every area cell and volume cell fed by a field, and nothing else.
  const std::set<int> areaRows = {0, 1, 3, 4, 5, 6, 7, 10, 12, 13, 14, 15, 16, 17};
  const std::set<int> volumeRows = {0, 1, 2, 7, 8, 9, 11, 12};
  std::set<int> seenArea, seenVolume;
  for (const MeasureSizeCell& c : kMeasureSizeCells) {
    EXPECT_TRUE(c.row == c.measureNumber - 1 ||
                (c.measureNumber == 5 && c.row == kIntensiveRoofRow));
    (c.column == kMeasureAreaCol ? seenArea : seenVolume).insert(c.row);
  }
  EXPECT_EQ(seenArea, areaRows);
  EXPECT_EQ(seenVolume, volumeRows);
}

TEST(DimensioningTables, StorageAndBonusRowsOfEachWindow) {
  EXPECT_EQ(dimenzRules().storageRows,
            (std::vector<int>{0, 1, 2, 7, 8, 9, 11, 12}));
  EXPECT_EQ(dimenzRules().bonusRows, (std::vector<int>{0, 1, 7, 12}));
  // Measure 12 "Akumulace srážkové vody" stores nothing in the second
  // window, which has no bonus.
  EXPECT_EQ(dimenzovaniRules().storageRows,
            (std::vector<int>{0, 1, 2, 7, 8, 9, 12}));
  EXPECT_TRUE(dimenzovaniRules().bonusRows.empty());
}

TEST(DimensioningTables, TheWindowsMeasureTablesDifferOnlyInTheLastFactor) {
  const arma::mat first = firstMeasureTable();
  const arma::mat second = measureTable(dimenzovaniRules().retentionRowFactor);
  ASSERT_EQ(second.n_rows, 20u);
  ASSERT_EQ(second.n_cols, 6u);
  EXPECT_EQ(first(kRetentionFactorRow, kMeasureKmziFactorCol), 1.4);
  EXPECT_EQ(second(kRetentionFactorRow, kMeasureKmziFactorCol), 0.8);
  arma::mat difference = second - first;
  difference(kRetentionFactorRow, kMeasureKmziFactorCol) = 0;
  EXPECT_EQ(arma::accu(arma::abs(difference)), 0.0);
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

TEST(DimensioningTables, BothWindowsNameTheReferenceDataAlike) {
  for (const WindowRules* rules : {&dimenzRules(), &dimenzovaniRules()}) {
    const ReferenceNames& n = rules->names;
    EXPECT_STREQ(n.surfaceCategories[1], "Komunikace - zpevněné");
    EXPECT_STREQ(n.slopeClasses[2], "> 5 %");
    EXPECT_STREQ(n.developmentTypes[5], "Vlastní");
    EXPECT_STREQ(n.stationChoiceItems[0], "Místní údaje");
    EXPECT_STREQ(n.measures[7], "Soustředné povrchové vsakování");
    EXPECT_STREQ(n.measures[12], "Tůň / mokřad v urbanizované krajině");
  }
}

TEST(DimensioningTables, RatingColours) {
  const Rgb expected[4] = {{255, 0, 0}, {245, 220, 120}, {200, 245, 200},
                           {0, 255, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(kRatingColours[i].red, expected[i].red);
    EXPECT_EQ(kRatingColours[i].green, expected[i].green);
    EXPECT_EQ(kRatingColours[i].blue, expected[i].blue);
  }
}

}  // namespace
}  // namespace slq
