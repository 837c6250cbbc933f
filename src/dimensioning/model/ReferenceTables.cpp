/*
 * Holds the fixed reference data of the dimensioning windows. Display texts and small lookup
 * arrays are public. The numeric tables stay private and reach callers only through factory
 * functions, which copy them into a new Armadillo matrix on each call, so a caller may change its
 * copy freely. The shape checks at the end test only the dimensions the model indexes;
 * runCalculation and placeMeasures run them before reading a matrix.
 */
#include "dimensioning/model/ReferenceTables.h"

namespace slq {

// One name per surface category, indexed like the category rows of the coefficient and
// green-factor tables below.
const CategoryNames kSurfaceCategoryNames = {
    u8"Zpevněné plochy - střechy",
    u8"Komunikace - zpevněné",
    u8"Komunikace - propustné (zatravňovací dlažba)",
    u8"Komunikace - nezpevněné",
    u8"Štěrkové plochy",
    u8"Zeleň doplněná zpevněnými plochami",
    u8"Zeleň - trávníky",
    u8"Zeleň - bylinné louky",
    u8"Zeleň - smíšená, zahrady, uliční zeleň",
    u8"Zeleň - zapojené stromy",
    u8"Vodní plochy",
    u8"Vodní toky",
};

// One label per slope class, in the order of the slope-class columns of the coefficient tables.
const SlopeClassNames kSlopeClassNames = {
    u8"< 1 %",
    u8"1 - 5 %",
    u8"> 5 %",
};

const StationChoiceItems kStationChoiceItems = {
    u8"Místní údaje",
    u8"Brno",
    u8"Bruntál",
    u8"Polička",
    u8"Kamýk nad Vltavou",
    u8"Klášterní Hradisko",
    u8"Mariánské Lázně",
    u8"Mšeno",
    u8"Ostrava - Vítkovice",
    u8"Petrovice",
    u8"Pěčín",
    u8"Plzeň - Doudlevce",
    u8"Praha - Hostivař",
    u8"Seč",
    u8"Tábor",
    u8"Telč",
    u8"Bílá Třemešná",
    u8"Třebíč",
    u8"Uherské Hradiště",
    u8"Vsetín",
    u8"Vyškov - Brňany",
    u8"Znojmo",
    u8"Horské lokality nad 650 m n.m.",
};

const char* const kRatingWords[kRatingCount] = {
    u8"Nedostatečná",
    u8"Základní",
    u8"Velmi dobrá",
    u8"Výborná",
};

const char* const kNoRatingWord = " ";

// These colours share their index with kRatingWords, one entry per rating.
const Rgb kRatingColours[kRatingCount] = {
    {255, 0, 0},
    {245, 220, 120},
    {200, 245, 200},
    {0, 255, 0},
};

// One entry per area row of the split, kSplitRowCount in all.
const int kPresetCategories[kSplitRowCount] = {0, 1, 9, 8, 6, 10, 3};

// Minutes of each rain duration, in the column order of the station rainfall table;
// gridColumnOfDuration maps this same duration index to the rainfall grid.
const double kRainDurationMinutes[kRainDurationCount] = {
    5, 10, 15, 20, 30, 40, 60, 120, 240, 360, 480, 600, 720, 1080, 1440,
    2880, 4320,
};

const MeasureSizeCell kMeasureSizeCells[kMeasureSizeFieldCount] = {
    {1, 0, kMeasureAreaCol},     {1, 0, kMeasureVolumeCol},
    {2, 1, kMeasureAreaCol},     {2, 1, kMeasureVolumeCol},
    {3, 2, kMeasureVolumeCol},   {4, 3, kMeasureAreaCol},
    {5, 4, kMeasureAreaCol},     // extensive green roofs
    {5, 17, kMeasureAreaCol},    // intensive green roofs
    {6, 5, kMeasureAreaCol},     {7, 6, kMeasureAreaCol},
    {8, 7, kMeasureAreaCol},     {8, 7, kMeasureVolumeCol},
    {9, 8, kMeasureVolumeCol},   {10, 9, kMeasureVolumeCol},
    {11, 10, kMeasureAreaCol},   {12, 11, kMeasureVolumeCol},
    {13, 12, kMeasureAreaCol},   {13, 12, kMeasureVolumeCol},
    {14, 13, kMeasureAreaCol},   {15, 14, kMeasureAreaCol},
    {16, 15, kMeasureAreaCol},   {17, 16, kMeasureAreaCol},
};

namespace {

// Rows by surface category, columns by slope class.
const double kRunoffCoefficients[kCategoryCount][kSlopeClassCount] = {
    {0.95, 0.95, 0.95},  // roofs
    {0.7, 0.8, 0.9},
    {0.2, 0.3, 0.4},
    {0.5, 0.6, 0.7},
    {0.3, 0.4, 0.5},
    {0.1, 0.15, 0.2},
    {0.05, 0.1, 0.15},
    {0.05, 0.1, 0.15},
    {0.05, 0.1, 0.15},
    {0, 0.05, 0.1},
    {0, 0, 0},           // water areas
    {1, 1, 1},           // watercourses
};

const double kGreenFactors[kCategoryCount] = {
    0, 0, 1, 1.2, 1.4, 1.4, 1.1, 1.8, 2, 2.2, 2, 2,
};

// One row per station and one column per rain duration of kRainDurationMinutes.
const double kStationRainfall[kStationCount][kRainDurationCount] = {
    {9.5, 13.5, 16.5, 18.5, 21.3, 23.9, 26.2, 33.1, 37.1, 38.7, 39.4, 40.1, 40.7, 42.7, 44.2, 53.9, 60.2},
    {9.1, 13.9, 16.7, 18.4, 20.5, 22.1, 24.1, 27.6, 33.4, 38.2, 38.9, 39.7, 40.5, 42.9, 44.3, 56.7, 63.3},
    {9.7, 13.7, 16, 17.8, 20.2, 21.7, 24.1, 28.2, 34.1, 39.9, 41.7, 42.7, 43.7, 46.8, 49, 64.3, 73.9},
    {11.6, 16.6, 19.3, 20.8, 23, 24.7, 26.8, 30.5, 35, 36.5, 37.2, 37.9, 38.5, 40.6, 41.8, 52.7, 58.4},
    {10, 15.4, 18.7, 20.9, 23.6, 25.4, 27.9, 31.9, 33.6, 34.5, 35.4, 36.3, 37.2, 39.9, 41.3, 56.1, 63},
    {10.9, 15.5, 18.2, 20.2, 22.7, 24.7, 27.5, 32, 34.9, 36, 37.1, 38.2, 39.3, 42.6, 44.6, 61.5, 70.9},
    {10.9, 14.9, 17.4, 19.1, 21.4, 23.2, 25.6, 29.7, 33.8, 36.3, 38, 39, 39.6, 41.4, 42.2, 52.3, 56.4},
    {10.8, 15.2, 17.8, 19.6, 22.1, 23.8, 26.3, 30.5, 36.7, 40.7, 41.9, 43.1, 44.3, 47.9, 50.1, 68.7, 78.9},
    {11.3, 17.1, 19.4, 21.6, 23.6, 25.2, 27.6, 31.5, 37.7, 43.9, 47.4, 48.1, 48.9, 51.2, 52.8, 63.9, 71},
    {12.1, 17.2, 19.6, 21.2, 23.8, 25.4, 28, 31.6, 37.7, 43.8, 49.5, 50.4, 51.3, 53.9, 55.2, 69.6, 76.2},
    {10.2, 15, 17.6, 19.2, 21.4, 22.8, 24.9, 28.6, 33, 35.3, 36.9, 38.2, 39, 41.2, 42.6, 53.6, 60.1},
    {11.3, 16.5, 19.5, 21.1, 23.2, 24.7, 26.9, 30.6, 36.6, 42.5, 43.2, 43.8, 44.5, 46.4, 46.9, 58.9, 62.5},
    {12.5, 17.9, 20.6, 22.2, 24.5, 26.2, 28.4, 32.3, 38.4, 44, 45.2, 46.5, 47.8, 51.6, 54.3, 72.6, 84.6},
    {11.9, 16.4, 18.4, 19.7, 21.8, 23.2, 25.1, 28.6, 32.4, 34.4, 35.9, 37.1, 37.8, 40, 41.8, 51.6, 59.1},
    {10.2, 15.7, 19.1, 21.4, 24.5, 25.9, 27.8, 31, 37.7, 43.1, 43.9, 44.8, 45.6, 48, 49.7, 61.6, 69.2},
    {8.9, 14, 16.9, 18.6, 21.1, 22.9, 25.4, 29.7, 36.1, 41.8, 42.4, 43, 43.7, 45.6, 46.8, 56.7, 62.1},
    {11.9, 16.6, 19.4, 21.4, 23.9, 26.2, 28.8, 33, 33.9, 34.8, 35.6, 36.5, 37.3, 39.9, 41.6, 54.4, 62.2},
    {8.9, 13.7, 16.6, 17.9, 19.6, 21, 22.9, 26, 30.3, 32.4, 33.9, 34.7, 35.5, 37.9, 40, 50.6, 59.2},
    {9.4, 14, 16.7, 18.8, 21.6, 23.2, 25.7, 29.8, 36.3, 42.7, 47.6, 48.7, 49.9, 53.3, 55.2, 73.3, 82.4},
    {9.8, 13.4, 16.2, 18.3, 21.5, 25.2, 27.5, 34.8, 37.6, 38.2, 38.7, 39.2, 39.8, 41.4, 42.6, 50.5, 55.6},
    {12.1, 17.6, 20.6, 22.6, 25.4, 27, 29.5, 33.6, 39, 39.7, 40.4, 41.1, 41.8, 43.9, 45, 56.8, 62.1},
    {10.4, 14.5, 17, 19.4, 22.7, 25.7, 30, 39.7, 48.7, 57.8, 66.8, 75.8, 84.9, 99.1, 103.7, 155.7, 178.8},
};

// Rows: area rows 1..7; columns: development types 0..4.
const double kSplitKey[kSplitRowCount][kKeyedTypeCount] = {
    {18, 10, 25, 20, 1},
    {27, 18, 39, 39, 11},
    {4, 1, 1, 2, 11},
    {19, 53, 21, 15, 37},
    {29, 12, 9, 21, 31},
    {0, 0, 0, 0, 7},
    {3, 6, 5, 3, 2},
};

// Three rows of limits, one column per keyed development type, as in kSplitKey.
const double kKmziLimits[3][kKeyedTypeCount] = {
    {0.8, 1, 0.4, 0.6, 1.4},
    {1.1, 1.3, 0.7, 0.9, 1.7},
    {1.4, 1.6, 1, 1.2, 2},
};

// Columns 2..5 of the measure table: runoff coefficient by slope class and
// the KMZI factor, the last row's factor given by the window.
const double kMeasureConstants[kMeasureTableRows][4] = {
    {0, 0, 0, 2},
    {0, 0, 0, 2},
    {0, 0, 0, 1.4},
    {0, 0.05, 0.1, 2.8},
    {0.5, 0.6, 0.7, 1.5},
    {0, 0.05, 0.1, 2.3},
    {0, 0.05, 0.1, 1.4},
    {0, 0.05, 0.1, 2.3},
    {0, 0, 0, 1.4},
    {0, 0, 0, 1.4},
    {0, 0, 0, 1.4},
    {0, 0, 0, 1.4},
    {0, 0, 0, 2.8},
    {0.05, 0.1, 0.15, 1.6},
    {0, 0, 0, 0.9},
    {0.05, 0.1, 0.15, 1.4},
    {0, 0, 0, 2},
    {0.3, 0.4, 0.5, 1.8},
    {0, 0, 0, 0.7},
    {0, 0, 0, 0},
};

// One row per measure-table row.
const double kPrices[kMeasureTableRows][kPriceTableColumns] = {
    {1400, 2600, 2000, 1},
    {250, 1500, 875, 1},
    {20000, 38000, 29000, 1},
    {625, 3375, 2000, 0},
    {1250, 5600, 3425, 0},
    {1000, 2150, 1575, 0},
    {1750, 2250, 2000, 0},
    {8000, 10000, 9000, 1},
    {20000, 38000, 29000, 1},
    {15000, 25000, 20000, 1},
    {1500, 2000, 1750, 0},
    {16700, 16700, 16700, 1},
    {250, 1500, 875, 1},
    {1600, 2060, 1830, 0},
    {2600, 3200, 2900, 0},
    {3900, 5000, 4450, 0},
    {0, 0, 0, 0},
    {3750, 6500, 5125, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
};

// Rows and Cols are deduced from the array, so each matrix takes the table's declared size. The
// copy goes element by element because Armadillo stores columns contiguously while a C array
// stores rows, so a raw copy would transpose the table.
template <size_t Rows, size_t Cols>
arma::mat toMatrix(const double (&table)[Rows][Cols]) {
  arma::mat m(Rows, Cols);
  for (size_t r = 0; r < Rows; ++r)
    for (size_t c = 0; c < Cols; ++c) m(r, c) = table[r][c];
  return m;
}

}  // namespace

arma::mat runoffCoefficientTable() { return toMatrix(kRunoffCoefficients); }

// A column vector indexed by category.
arma::vec greenFactorTable() {
  arma::vec v(kCategoryCount);
  for (int i = 0; i < kCategoryCount; ++i) v(i) = kGreenFactors[i];
  return v;
}

arma::mat stationRainfallTable() { return toMatrix(kStationRainfall); }

arma::mat areaSplitKey() { return toMatrix(kSplitKey); }

arma::mat kmziLimits() { return toMatrix(kKmziLimits); }

arma::mat measureTable(double retentionRowFactor) {
  // The matrix is zero-filled first, so every column outside the four constant columns starts at 0
  // for the caller to fill.
  arma::mat m(kMeasureTableRows, kMeasureTableColumns, arma::fill::zeros);
  for (int r = 0; r < kMeasureTableRows; ++r)
    for (int c = 0; c < 4; ++c)
      m(r, kMeasureCoefficientCol + c) = kMeasureConstants[r][c];
  // The retention row's KMZI factor comes from the argument. It is written after the copy, so it
  // overrides the value the constant table holds there.
  m(kRetentionFactorRow, kMeasureKmziFactorCol) = retentionRowFactor;
  return m;
}

arma::mat priceTable() { return toMatrix(kPrices); }

// Only the column count is tested, so a matrix with no rows passes; the placement code bounds its
// row loops itself.
bool isAreaMatrix(const arma::mat& m) {
  return m.n_cols == static_cast<arma::uword>(kAreaColumnCount);
}

bool isMeasureTable(const arma::mat& m) {
  // Requires more rows than kIntensiveRoofRow, so that row exists when placement reads it, and the
  // exact column count.
  return m.n_rows > static_cast<arma::uword>(kIntensiveRoofRow) &&
         m.n_cols == static_cast<arma::uword>(kMeasureTableColumns);
}

// Only the column count is tested; the row count is not.
bool isPriceTable(const arma::mat& m) {
  return m.n_cols == static_cast<arma::uword>(kPriceTableColumns);
}

}  // namespace slq
