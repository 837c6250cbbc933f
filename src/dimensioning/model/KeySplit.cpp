#include "dimensioning/model/KeySplit.h"

#include <cmath>
#include <cstdint>

#include "common/model/NumberText.h"
#include "dimensioning/model/DimensioningKernels.h"

namespace slq {

std::optional<std::array<std::string, kSplitRowCount>> splitTotal(
    float totalArea, const arma::mat& splitKey, int developmentType) {
  if (developmentType < 0 ||
      static_cast<arma::uword>(developmentType) >= splitKey.n_cols ||
      splitKey.n_rows < static_cast<arma::uword>(kSplitRowCount))
    return std::nullopt;
  std::array<std::string, kSplitRowCount> texts;
  const double hundredth = static_cast<double>(totalArea) / 100;
  for (int k = 0; k < kSplitRowCount; ++k)
    texts[k] = formatFixed(hundredth * splitKey(k, developmentType), 0);
  return texts;
}

namespace {

constexpr int kCorrectedRow = kSplitCorrectionRow;

// Whole numbers up to this size stay exact when stepped by 1.
constexpr double kExactLimit = 4503599627370496.0;  // 2^52

float sumWithRow5(const std::array<double, kSplitRowCount>& rows, double row5) {
  float sum = 0.0f;
  for (int k = 0; k < kSplitRowCount; ++k)
    sum = toSingle(sum + (k == kCorrectedRow ? row5 : rows[k]));
  return sum;
}

double distance(float sum, float total) {
  return std::fabs(static_cast<double>(sum) - static_cast<double>(total));
}

}  // namespace

SplitBalance splitBalance(float totalArea,
                          const std::array<double, kSplitRowCount>& rows) {
  const float sum = sumWithRow5(rows, rows[kCorrectedRow]);
  if (totalArea > sum) return SplitBalance::BelowTotal;
  if (sum > totalArea) return SplitBalance::AboveTotal;
  return SplitBalance::Matches;
}

SplitCorrection correctSplit(float totalArea,
                             const std::array<double, kSplitRowCount>& rows) {
  SplitCorrection result;
  const double start = rows[kCorrectedRow];
  result.row5 = start;
  const float startSum = sumWithRow5(rows, start);
  if (startSum == totalArea) {
    result.matches = true;
    return result;
  }
  int direction = 0;
  if (totalArea > startSum) direction = 1;
  if (totalArea < startSum) direction = -1;
  if (direction == 0) return result;  // the sum is not a number

  // The first pass writes "%.0f" of the read value +-1, which makes it whole;
  // every later pass moves that whole number by exactly 1.
  const double first = readNumber(formatFixed(start + direction, 0));
  if (std::fabs(first) >= kExactLimit) return result;
  const int64_t lastPass =
      static_cast<int64_t>(kExactLimit - direction * first) + 1;
  auto valueAt = [&](int64_t pass) {
    return first + direction * static_cast<double>(pass - 1);
  };
  auto reached = [&](int64_t pass) {
    const float sum = sumWithRow5(rows, valueAt(pass));
    return direction > 0 ? sum >= totalArea : sum <= totalArea;
  };

  // The sum never falls as row 5 grows, so the passes stop at the first
  // pass whose sum reaches or crosses the total: a binary search finds it.
  if (!reached(lastPass)) return result;  // no row value gets there
  int64_t low = 1, high = lastPass;
  while (low < high) {
    const int64_t middle = low + (high - low) / 2;
    if (reached(middle))
      high = middle;
    else
      low = middle + 1;
  }
  const double stop = valueAt(low);
  const float stopSum = sumWithRow5(rows, stop);
  double chosen = stop;
  bool keepStart = false;
  if (stopSum != totalArea) {
    // Crossed without meeting it: further passes would only swing back and
    // forth, so keep whichever side is closer (the earlier one on a tie).
    const double before = low == 1 ? start : valueAt(low - 1);
    if (distance(sumWithRow5(rows, before), totalArea) <=
        distance(stopSum, totalArea)) {
      chosen = before;
      keepStart = low == 1;
    }
  }
  result.matches = sumWithRow5(rows, chosen) == totalArea;
  if (keepStart) return result;
  result.changed = true;
  result.row5 = chosen;
  result.row5Text = formatFixed(chosen, 0);
  return result;
}

}  // namespace slq
