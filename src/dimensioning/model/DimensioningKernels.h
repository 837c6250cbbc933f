#pragma once
// Numeric core of the dimensioning windows: reading the inputs into the
// working matrices, runoff, volume and KMZI, the KMZI rating, storage volume
// and bonus, and the climate-change factor.
//
// Sums and results are single precision, rounded after every addition, while
// the matrices hold doubles; the shown digits depend on it. Matrices are
// taken by value, so what a kernel writes stays in its own copy.

#include <armadillo>
#include <array>
#include <optional>
#include <vector>

#include "dimensioning/model/ReferenceTables.h"
#include "dimensioning/model/WindowRules.h"

namespace slq {

// Rounds to the nearest single-precision value (IEEE, ties to even); beyond
// the float range the result is an infinity, never undefined behaviour.
float toSingle(double value);

// ---- Reading the inputs -------------------------------------------------

// The area matrix (mat_Ared): one row per area row, 8 columns. A row gets its
// runoff coefficient and green factor only when both its category and its
// slope class are chosen (0 or more); -1 means no selection. The three lists
// must be equally long.
arma::mat buildAreaMatrix(const std::vector<double>& areas,
                          const std::vector<int>& categories,
                          const std::vector<int>& slopes,
                          const arma::mat& runoffCoefficients,
                          const arma::vec& greenFactors);

// The functions below that read an area matrix take nothing from a matrix
// of another shape (isAreaMatrix): it gives 0.

// Roof area (dostupna_plocha_strechy): single-precision sum of the areas of
// the rows whose category is exactly 0.
float roofArea(const arma::mat& areas);

// Single-precision sum of column 0, first row first (the run's `kontrola`).
float areaSum(const arma::mat& areas);

// Rows with an area above 0 but without a category or a slope class.
int incompleteRowCount(const arma::mat& areas);

// The measure table with columns 0 and 1 refilled from the 22 size fields
// (values as read, in kMeasureSizeCells order). Under
// SizeReading::EnabledFields a disabled field gives 0. Cells outside the
// given table are left out.
arma::mat fillMeasureSizes(arma::mat measures,
                           const std::array<double, kMeasureSizeFieldCount>& values,
                           const std::array<bool, kMeasureSizeFieldCount>& enabled,
                           SizeReading reading);

// Per measure-table row: whether its volume field is enabled.
using RowFlags = std::array<bool, kMeasureTableRows>;
RowFlags volumeFieldsEnabled(
    const std::array<bool, kMeasureSizeFieldCount>& enabled);

// ---- Kernels --------------------------------------------------------------

struct PeakRunoff {
  float peak;         // m³/s
  float reducedArea;  // Ared: sum of area x runoff coefficient, m²
};

// Rational method with the 15-minute design rainfall in mm (intensity
// h x 166.67 / 15 l/s/ha). Needs 6 columns.
PeakRunoff peakRunoff(arma::mat areas, double rainfallMm);

// Runoff volume in m³ of the 15-minute design rain, never below 0 (only the
// total is clamped). Needs 8 columns.
float runoffVolume(arma::mat areas, double rainfallMm);

// KMZI: sum of area x green factor (a row without a positive area counts its
// volume x factor) divided by the total area. A total area of 0 gives 0; the
// caller tests the total itself, since the value is then meaningless.
float kmzi(arma::mat areas, double totalArea);

// Specific runoff in l/s/ha: peak x 1000 / (total area / 10000). A total
// area of 0 gives 0; the caller tests the total itself.
float specificRunoff(float peak, double totalArea);

// ---- KMZI rating ----------------------------------------------------------

// Rates a KMZI against column `limitsColumn` of the limits (3 rows), each
// limit rounded to single precision first. No rating for a column outside
// the table (the custom type, or no development type) or a non-finite KMZI.
std::optional<KmziRating> rateKmzi(float kmziValue, const arma::mat& limits,
                                   int limitsColumn);

// What a rating field and its KMZI field show.
struct RatingLook {
  const char* word;  // rating word, or " " when there is no rating
  Rgb kmziField;
  Rgb ratingField;
};
// `panelColour` is the background of the panel of the rating field; it is
// kept by the rating field when there is no rating.
RatingLook ratingLook(std::optional<KmziRating> rating, Rgb panelColour);

// ---- Storage measures -----------------------------------------------------

// Each of these visits the given measure-table rows in their order and
// leaves out a row that is not in the table.

// Storage volume: single-precision sum of the volumes above 0 of the storage
// rows whose volume field is enabled.
float storageVolume(const arma::mat& measures, const RowFlags& volumeEnabled,
                    const std::vector<int>& storageRows);

// KMZI plus volume x retention factor (the KMZI factor of the table's last
// row) / total area for each bonus row whose volume field is enabled,
// rounded after each term. The volume is not tested: a negative one lowers
// the KMZI. A total area of 0 adds nothing.
float kmziBonus(float kmziValue, const arma::mat& measures,
                const RowFlags& volumeEnabled, double totalArea,
                const std::vector<int>& bonusRows);

// A runoff volume less the volumes above 0 of the given rows whose volume
// field is enabled, never below 0.
float subtractStorage(float volume, const arma::mat& measures,
                      const RowFlags& volumeEnabled,
                      const std::vector<int>& storageRows);

// ---- Climate-change increase ----------------------------------------------

enum class ClimatePercent { None, Apply, OutOfRange };
// Whether a percentage applies, by the window's range.
ClimatePercent classifyClimatePercent(float percent, ClimateRange range);

// The factor 1 + p / 100 in single precision, worked out as `arithmetic`
// says.
float climateFactor(float percent, ClimateFactor arithmetic);

// The raised rainfall in single precision; no value for a negative rainfall,
// which is left as it is.
std::optional<float> raiseRainfall(float rainfallMm, float factor);

}  // namespace slq
