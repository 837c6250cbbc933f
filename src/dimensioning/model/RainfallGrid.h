#pragma once
// The one-row rainfall grid of the second dimensioning window: a unit column
// before the minutes and one before the hours, each followed by one depth
// column per rain duration of the station rainfall table.

#include <armadillo>
#include <optional>

#include "dimensioning/model/ReferenceTables.h"

namespace slq {

constexpr int kRainfallGridColumns = 19;
constexpr int kMinuteUnitColumn = 0;
constexpr int kHourUnitColumn = 9;
constexpr int kMinuteDurationCount = 8;  // 5 to 120 minutes

// Grid column of a rain duration (column of the station rainfall table).
constexpr int gridColumnOfDuration(int duration) {
  return duration < kMinuteDurationCount ? duration + 1 : duration + 2;
}

// The rain duration of a grid column; none for the unit columns and outside
// the grid.
std::optional<int> durationOfGridColumn(int column);

// The grid column of the design rainfall, the 15-minute depth.
constexpr int kDesignDepthGridColumn =
    gridColumnOfDuration(kDesignRainfallColumn);

// The number of depths that are not above 0: the calculation cannot go on
// while there is one.
int missingDepthCount(const arma::rowvec& depths);

}  // namespace slq
