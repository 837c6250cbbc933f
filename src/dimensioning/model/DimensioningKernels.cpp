/*
 * Implements the numeric kernels. buildAreaMatrix and fillMeasureSizes build the working matrices.
 * peakRunoff, runoffVolume and kmzi take the area matrix by value, so the reduced-area, flow and
 * volume columns they fill are lost to the caller. The storage functions read the filled measure
 * table together with the flags from volumeFieldsEnabled. The climate functions run as classify,
 * then factor, then raise.
 */
#include "dimensioning/model/DimensioningKernels.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace slq {

float toSingle(double value) {
  // Halfway between FLT_MAX and 2^128: from here on IEEE rounding overflows.
  constexpr double kOverflow = 0x1.ffffffp127;
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  // Values between FLT_MAX and kOverflow would round down to FLT_MAX under ties-to-even, so they
  // are clamped. Anything further out becomes an infinity, because a plain cast of an out-of-range
  // double is undefined.
  if (value >= kOverflow) return std::numeric_limits<float>::infinity();
  if (value <= -kOverflow) return -std::numeric_limits<float>::infinity();
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

arma::mat buildAreaMatrix(const std::vector<double>& areas,
                          const std::vector<int>& categories,
                          const std::vector<int>& slopes,
                          const arma::mat& runoffCoefficients,
                          const arma::vec& greenFactors) {
  // The shortest list sets the row count; extra entries in the longer lists are ignored.
  const size_t rows =
      std::min(areas.size(), std::min(categories.size(), slopes.size()));
  // The zero fill means a row whose category or slope is not chosen keeps coefficient and green
  // factor 0, adding no runoff and no KMZI. The volume column is never set here and also stays 0.
  arma::mat m(rows, kAreaColumnCount, arma::fill::zeros);
  for (size_t r = 0; r < rows; ++r) {
    const int category = categories[r];
    const int slope = slopes[r];
    m(r, kAreaCol) = areas[r];
    m(r, kCategoryCol) = category;
    m(r, kSlopeCol) = slope;
    // A -1 from an empty choice fails the first two tests; an index beyond either table fails the
    // rest.
    if (category >= 0 && slope >= 0 &&
        static_cast<arma::uword>(category) < runoffCoefficients.n_rows &&
        static_cast<arma::uword>(slope) < runoffCoefficients.n_cols &&
        static_cast<arma::uword>(category) < greenFactors.n_elem) {
      m(r, kRunoffCoefficientCol) = runoffCoefficients(category, slope);
      m(r, kGreenFactorCol) = greenFactors(category);
    }
  }
  return m;
}

float roofArea(const arma::mat& areas) {
  float sum = 0.0f;
  if (!isAreaMatrix(areas)) return sum;
  for (arma::uword r = 0; r < areas.n_rows; ++r)
    if (areas(r, kCategoryCol) == 0) sum = toSingle(sum + areas(r, kAreaCol));
  return sum;
}

float areaSum(const arma::mat& areas) {
  float sum = 0.0f;
  if (!isAreaMatrix(areas)) return sum;
  for (arma::uword r = 0; r < areas.n_rows; ++r)
    sum = toSingle(sum + areas(r, kAreaCol));
  return sum;
}

int incompleteRowCount(const arma::mat& areas) {
  int count = 0;
  if (!isAreaMatrix(areas)) return count;
  for (arma::uword r = 0; r < areas.n_rows; ++r)
    if (areas(r, kAreaCol) > 0 &&
        (areas(r, kCategoryCol) < 0 || areas(r, kSlopeCol) < 0))
      ++count;
  return count;
}

arma::mat fillMeasureSizes(
    arma::mat measures, const std::array<double, kMeasureSizeFieldCount>& values,
    const std::array<bool, kMeasureSizeFieldCount>& enabled,
    SizeReading reading) {
  if (measures.n_cols <= static_cast<arma::uword>(kMeasureVolumeCol))
    return measures;
  for (arma::uword r = 0; r < measures.n_rows; ++r) {
    // Both size columns are zeroed first, so a row with no size field, or with a disabled field
    // under EnabledFields, ends with 0.
    measures(r, kMeasureAreaCol) = 0;
    measures(r, kMeasureVolumeCol) = 0;
  }
  for (int f = 0; f < kMeasureSizeFieldCount; ++f) {
    const MeasureSizeCell& cell = kMeasureSizeCells[f];
    if (static_cast<arma::uword>(cell.row) >= measures.n_rows) continue;
    if (reading == SizeReading::EveryField || enabled[f])
      measures(cell.row, cell.column) = values[f];
  }
  return measures;
}

RowFlags volumeFieldsEnabled(
    const std::array<bool, kMeasureSizeFieldCount>& enabled) {
  RowFlags flags{};
  // A row is flagged when any of its volume cells has an enabled field.
  for (int f = 0; f < kMeasureSizeFieldCount; ++f)
    if (kMeasureSizeCells[f].column == kMeasureVolumeCol && enabled[f])
      flags[kMeasureSizeCells[f].row] = true;
  return flags;
}

PeakRunoff peakRunoff(arma::mat areas, double rainfallMm) {
  // 166.67 as the program has always used it, not 500/3.
  const float intensity = toSingle(rainfallMm * 166.67 / 15);
  float reduced = 0.0f;
  float sumFlow = 0.0f;
  if (!isAreaMatrix(areas)) return {sumFlow, reduced};
  for (arma::uword r = 0; r < areas.n_rows; ++r) {
    const double area = areas(r, kAreaCol);
    const double coefficient = areas(r, kRunoffCoefficientCol);
    areas(r, kReducedAreaCol) = area * coefficient;
    // area / 10000 turns m² into ha, so flow is in l/s. For example, 1000 m² with coefficient 0.9
    // at 333.34 gives 30.0006 l/s, and after / 1000 it becomes 0.0300006 m³/s.
    const double flow = (coefficient * intensity) * (area / 10000);
    areas(r, kFlowCol) = flow;
    reduced = toSingle(reduced + areas(r, kReducedAreaCol));
    sumFlow = toSingle(sumFlow + flow);
  }
  return {toSingle(sumFlow / 1000.0), reduced};
}

float runoffVolume(arma::mat areas, double rainfallMm) {
  // Depth in metres: 30 mm gives 0.03, so 1000 m² at coefficient 0.9 holds 27 m³.
  const float depth = toSingle(rainfallMm / 1000);
  float sum = 0.0f;
  if (!isAreaMatrix(areas)) return sum;
  for (arma::uword r = 0; r < areas.n_rows; ++r) {
    const double volume =
        areas(r, kRunoffCoefficientCol) * areas(r, kAreaCol) * depth;
    areas(r, kVolumeCol) = volume;
    sum = toSingle(sum + volume);
  }
  return sum >= 0 ? sum : 0.0f;
}

float kmzi(arma::mat areas, double totalArea) {
  float weighted = 0.0f;
  if (!isAreaMatrix(areas)) return weighted;
  for (arma::uword r = 0; r < areas.n_rows; ++r) {
    const double area = areas(r, kAreaCol);
    // A row without a positive area falls back to the volume column, which is 0 in a matrix from
    // buildAreaMatrix unless the caller filled it.
    const double base = area > 0 ? area : areas(r, kVolumeCol);
    weighted = toSingle(weighted + base * areas(r, kGreenFactorCol));
  }
  // For example, a weighted sum of 600 over 1000 m² gives 0.6.
  if (totalArea == 0) return 0.0f;
  return toSingle(weighted / totalArea);
}

float specificRunoff(float peak, double totalArea) {
  if (totalArea == 0) return 0.0f;
  // For example, 0.03 m³/s over 1000 m² gives 30 l/s over 0.1 ha, which is 300 l/s/ha.
  return toSingle((static_cast<double>(peak) * 1000) / (totalArea / 10000));
}

std::optional<KmziRating> rateKmzi(float kmziValue, const arma::mat& limits,
                                   int limitsColumn) {
  if (limitsColumn < 0 ||
      static_cast<arma::uword>(limitsColumn) >= limits.n_cols ||
      limits.n_rows < 3 || !std::isfinite(kmziValue))
    return std::nullopt;
  const double k = kmziValue;
  const double low = toSingle(limits(0, limitsColumn));
  const double middle = toSingle(limits(1, limitsColumn));
  const double high = toSingle(limits(2, limitsColumn));
  // The tests run in order, so a KMZI exactly at the middle limit is Basic, not VeryGood. With
  // limits 0.3, 0.5 and 0.7, a KMZI of 0.5 rates Basic, 0.6 rates VeryGood and 0.71 rates
  // Excellent.
  if (k < low) return KmziRating::Insufficient;
  if (k >= low && k <= middle) return KmziRating::Basic;
  if (k >= middle && k <= high) return KmziRating::VeryGood;
  return KmziRating::Excellent;
}

RatingLook ratingLook(std::optional<KmziRating> rating, Rgb panelColour) {
  if (!rating) return {kNoRatingWord, kUnratedKmziColour, panelColour};
  const int i = static_cast<int>(*rating);
  // The enum value indexes the word and colour tables, and both fields get the same colour.
  return {kRatingWords[i], kRatingColours[i], kRatingColours[i]};
}

namespace {

// Whether `row` is a measure-table row of `measures` with a volume that can
// be read.
bool hasVolume(const arma::mat& measures, int row) {
  // The kMeasureTableRows bound also guards the volumeEnabled index that callers read after this
  // test.
  return row >= 0 && row < kMeasureTableRows &&
         static_cast<arma::uword>(row) < measures.n_rows &&
         measures.n_cols > static_cast<arma::uword>(kMeasureVolumeCol);
}

}  // namespace

float storageVolume(const arma::mat& measures, const RowFlags& volumeEnabled,
                    const std::vector<int>& storageRows) {
  float sum = 0.0f;
  for (int row : storageRows) {
    if (!hasVolume(measures, row)) continue;
    const double volume = measures(row, kMeasureVolumeCol);
    // The volume > 0 test also skips a NaN volume.
    if (volume > 0 && volumeEnabled[row]) sum = toSingle(sum + volume);
  }
  return sum;
}

float kmziBonus(float kmziValue, const arma::mat& measures,
                const RowFlags& volumeEnabled, double totalArea,
                const std::vector<int>& bonusRows) {
  float k = kmziValue;
  if (totalArea == 0 || !isMeasureTable(measures) ||
      measures.n_rows <= static_cast<arma::uword>(kRetentionFactorRow))
    return k;
  // The factor is read once from the retention row. For example, a volume of 10 at factor 0.5 over
  // 1000 m² adds 0.005.
  const double factor = measures(kRetentionFactorRow, kMeasureKmziFactorCol);
  for (int row : bonusRows) {
    if (!hasVolume(measures, row) || !volumeEnabled[row]) continue;
    const double volume = measures(row, kMeasureVolumeCol);
    k = toSingle(k + (volume * factor) / totalArea);
  }
  return k;
}

float subtractStorage(float volume, const arma::mat& measures,
                      const RowFlags& volumeEnabled,
                      const std::vector<int>& storageRows) {
  float x = volume;
  for (int row : storageRows) {
    if (!hasVolume(measures, row)) continue;
    const double stored = measures(row, kMeasureVolumeCol);
    if (stored > 0 && volumeEnabled[row]) x = toSingle(x - stored);
  }
  // Intermediate results may go negative; only the end result is clamped, so 20 less 30 gives 0.
  return x >= 0 ? x : 0.0f;
}

ClimatePercent classifyClimatePercent(float percent, ClimateRange range) {
  // A NaN fails every comparison, giving None under AboveZero and OutOfRange otherwise. Under the
  // other range, 0 applies and a negative percentage is out of range.
  if (percent > 20) return ClimatePercent::OutOfRange;
  if (percent > 0) return ClimatePercent::Apply;
  if (range == ClimateRange::AboveZero) return ClimatePercent::None;
  return percent == 0 ? ClimatePercent::Apply : ClimatePercent::OutOfRange;
}

float climateFactor(float percent, ClimateFactor arithmetic) {
  // SingleSteps divides and adds in float, rounding twice. The other path works in double and
  // rounds once, so the two can differ in the last bit.
  if (arithmetic == ClimateFactor::SingleSteps) {
    const float share = percent / 100.0f;
    return share + 1.0f;
  }
  return toSingle(1 + static_cast<double>(percent) / 100);
}

std::optional<float> raiseRainfall(float rainfallMm, float factor) {
  // A rainfall of 0 gives 0, and a NaN rainfall passes the test and gives NaN.
  if (rainfallMm < 0) return std::nullopt;
  return toSingle(static_cast<double>(rainfallMm) * factor);
}

}  // namespace slq
