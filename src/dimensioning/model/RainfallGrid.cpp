/*
 * Maps grid columns back to rain durations, skipping both unit columns, and counts the depths not
 * above 0; NaN counts too, since it fails the test.
 */
#include "dimensioning/model/RainfallGrid.h"

namespace slq {

std::optional<int> durationOfGridColumn(int column) {
  if (column <= kMinuteUnitColumn || column == kHourUnitColumn ||
      column >= kRainfallGridColumns)
    return std::nullopt;
  return column < kHourUnitColumn ? column - 1 : column - 2;
}

int missingDepthCount(const arma::rowvec& depths) {
  int missing = 0;
  for (const double depth : depths)
    if (!(depth > 0)) ++missing;
  return missing;
}

}  // namespace slq
