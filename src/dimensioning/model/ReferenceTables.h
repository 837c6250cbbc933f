#pragma once
// Reference data of the dimensioning windows. Every window copies these into
// its own members when it is built, so each copy can be changed freely.

#include <armadillo>
#include <array>

#include "common/model/DevelopmentTypes.h"
#include "common/model/MeasureCatalogue.h"
#include "common/model/Rgb.h"

namespace slq {

constexpr int kCategoryCount = 12;         // surface categories
constexpr int kSlopeClassCount = 3;        // "< 1 %", "1 - 5 %", "> 5 %"
constexpr int kStationCount = 22;          // rain stations
constexpr int kStationChoiceCount = 23;    // "Místní údaje" and the stations
constexpr int kRainDurationCount = 17;
constexpr int kDesignRainfallColumn = 2;   // the 15-minute depth
constexpr int kSplitRowCount = 7;          // area rows 1..7 receive the key
constexpr int kAreaRowCount = 15;
constexpr int kAreaColumnCount = 8;
constexpr int kMeasureTableRows = 20;
constexpr int kMeasureTableColumns = 6;
constexpr int kPriceTableColumns = 4;
constexpr int kGreenRoofItem = 4;          // list item of "Zelené střechy"
constexpr int kExtensiveRoofRow = 4;       // measure-table rows of green roofs
constexpr int kIntensiveRoofRow = 17;
constexpr int kRetentionFactorRow = 19;    // its KMZI factor weighs volumes
constexpr int kSplitCorrectionRow = 4;     // area row 5 absorbs rounding

// Columns of an area matrix.
enum AreaColumn : int {
  kAreaCol = 0,
  kCategoryCol = 1,
  kSlopeCol = 2,
  kRunoffCoefficientCol = 3,
  kReducedAreaCol = 4,
  kFlowCol = 5,
  kGreenFactorCol = 6,
  kVolumeCol = 7,
};

// Columns of the measure table and of the price table.
enum MeasureColumn : int {
  kMeasureAreaCol = 0,
  kMeasureVolumeCol = 1,
  kMeasureCoefficientCol = 2,  // plus the slope class (0..2)
  kMeasureKmziFactorCol = 5,
};
enum PriceColumn : int {
  kPriceMinCol = 0,
  kPriceMaxCol = 1,
  kPriceAvgCol = 2,
  kPriceUnitFlagCol = 3,  // not 0: priced per m³ of volume, else per m²
};

// Texts, UTF-8, in the order of their choices and lists. Each window names
// the ones it shows through its own rules (WindowRules.h).
using CategoryNames = std::array<const char*, kCategoryCount>;
using SlopeClassNames = std::array<const char*, kSlopeClassCount>;
using StationChoiceItems = std::array<const char*, kStationChoiceCount>;
extern const CategoryNames kSurfaceCategoryNames;
extern const SlopeClassNames kSlopeClassNames;
// Item 0 is "Místní údaje"; item s is the station of table row s - 1.
extern const StationChoiceItems kStationChoiceItems;

// KMZI rating against the limits of a development type.
enum class KmziRating : int { Insufficient = 0, Basic, VeryGood, Excellent };
constexpr int kRatingCount = 4;
// "Nedostatečná", "Základní", "Velmi dobrá", "Výborná", by KmziRating.
extern const char* const kRatingWords[kRatingCount];
// Written into the rating field when there is no rating.
extern const char* const kNoRatingWord;

// Background of the KMZI field and the rating field, by KmziRating.
extern const Rgb kRatingColours[kRatingCount];
constexpr Rgb kUnratedKmziColour{255, 255, 255};
constexpr Rgb kResultsWithoutMeasuresColour{80, 140, 255};  // panel 4
constexpr Rgb kResultsWithMeasuresColour{100, 230, 155};    // panels 5, 6
constexpr Rgb kMeasuresPanelColour{208, 208, 208};          // panel 3

// Surface categories that applying a development type puts on rows 1..7.
extern const int kPresetCategories[kSplitRowCount];

// Rain durations of the station table columns, in minutes.
extern const double kRainDurationMinutes[kRainDurationCount];

// Measure-table cell fed by each of the 22 measure size fields, measure by
// measure, an area field before a volume field and the extensive green-roof
// field before the intensive one.
struct MeasureSizeCell {
  int measureNumber;  // 1..17
  int row;
  int column;         // kMeasureAreaCol or kMeasureVolumeCol
};
constexpr int kMeasureSizeFieldCount = 22;
extern const MeasureSizeCell kMeasureSizeCells[kMeasureSizeFieldCount];

// Fresh copies of the numeric tables.
arma::mat runoffCoefficientTable();  // soucinitel_odtoku, 12 x 3
arma::vec greenFactorTable();        // helsinki_green_factor, 12
arma::mat stationRainfallTable();    // Uhrn_Srazek_Mat, 22 x 17, mm
arma::mat areaSplitKey();            // mat_Naplo, 7 x 5, percent
arma::mat kmziLimits();              // LimKMZI, 3 x 5
// mat_HDV, 20 x 6, sizes 0; the KMZI factor of its last row is the one
// thing in which the two windows' tables differ.
arma::mat measureTable(double retentionRowFactor);
arma::mat priceTable();              // mat_ceny, 20 x 4, Kč

// Whether a matrix has the shape the model reads: an area matrix has its
// eight columns; a measure table holds the intensive green-roof row and has
// its six columns; a price table has its four columns (rows beyond the
// shorter of measure and price table are not read). Operations given
// another shape refuse it.
bool isAreaMatrix(const arma::mat& m);
bool isMeasureTable(const arma::mat& m);
bool isPriceTable(const arma::mat& m);

}  // namespace slq
