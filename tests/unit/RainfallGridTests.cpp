/*
 * Checks the mapping between rain-duration indices and rainfall grid columns in both directions,
 * and how missingDepthCount counts the depths of a row that are missing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "dimensioning/model/RainfallGrid.h"
#include "dimensioning/model/ReferenceTables.h"

namespace slq {
namespace {

TEST(RainfallGrid, ColumnsOfTheDurations) {
  // Columns 1..8 hold 5 to 120 minutes, 10..18 hold 4 to 72 hours.
  const int expected[kRainDurationCount] = {1,  2,  3,  4,  5,  6,  7,  8, 10,
                                            11, 12, 13, 14, 15, 16, 17, 18};
  // Each duration must map to its column and back again, so the two functions stay inverse for all
  // 17 durations.
  for (int d = 0; d < kRainDurationCount; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(gridColumnOfDuration(d), expected[d]);
    EXPECT_EQ(durationOfGridColumn(expected[d]), d);
  }
  EXPECT_EQ(kDesignDepthGridColumn, 3);
  EXPECT_EQ(kRainDurationMinutes[*durationOfGridColumn(3)], 15);
  EXPECT_EQ(kRainDurationMinutes[*durationOfGridColumn(10)], 240);
  // The unit columns, a negative column and columns past the last duration all map to no duration.
  for (int column : {kMinuteUnitColumn, kHourUnitColumn, -1, 19, 1000})
    EXPECT_FALSE(durationOfGridColumn(column).has_value()) << column;
}

TEST(RainfallGrid, DepthsNotAboveZeroAreMissing) {
  arma::rowvec depths(kRainDurationCount, arma::fill::zeros);
  EXPECT_EQ(missingDepthCount(depths), 17);
  depths(2) = 12.4;
  EXPECT_EQ(missingDepthCount(depths), 16);
  depths.fill(16.5);
  EXPECT_EQ(missingDepthCount(depths), 0);
  // A negative depth and a NaN both count as missing, because neither is above zero.
  depths(0) = -3;
  depths(16) = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(missingDepthCount(depths), 2);
  EXPECT_EQ(missingDepthCount(arma::rowvec()), 0);
}

}  // namespace
}  // namespace slq
