#pragma once
// Split of a total area over area rows 1..7 by the key of a development type,
// how the rounded rows meet the total, and the rounding correction on row 5
// that makes them meet it.

#include <armadillo>
#include <array>
#include <optional>
#include <string>

#include "dimensioning/model/ReferenceTables.h"

namespace slq {

// Texts of area rows 1..7: "%.0f" of (total / 100) x key(k, type), worked out
// in double precision, exact halves away from zero. No texts for a type
// without a key column (the custom type, or no type at all).
std::optional<std::array<std::string, kSplitRowCount>> splitTotal(
    float totalArea, const arma::mat& splitKey, int developmentType);

// How rows 1..7 as read meet the total: their single-precision sum, added in
// row order, against the total.
enum class SplitBalance { Matches, BelowTotal, AboveTotal };
SplitBalance splitBalance(float totalArea,
                          const std::array<double, kSplitRowCount>& rows);

struct SplitCorrection {
  bool changed = false;  // row 5 must be rewritten with `row5Text`
  std::string row5Text;  // "%.0f" of the corrected area
  double row5 = 0;       // the corrected area as the row will read it
  bool matches = false;  // rows 1..7 now sum exactly to the total
};

// The rounding correction: row 5 moves by 1 m² per pass towards the total
// until the single-precision sum of rows 1..7 (as read) equals the total.
// The passes are not stepped one by one: the sum grows monotonically with
// row 5, so the row value where the passes would stop is searched directly.
// It always ends. When no value of row 5 meets the total (a fractional or
// huge total), `matches` is false, so the calculation shows its mismatch
// warning: where the passes would swing back and forth across the total,
// row 5 keeps the closer of the two values (the earlier one on a tie);
// where no whole value of row 5 reaches the total at all, it stays as read.
SplitCorrection correctSplit(float totalArea,
                             const std::array<double, kSplitRowCount>& rows);

}  // namespace slq
