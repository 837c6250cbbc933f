#include "dimensioning/model/StorageCapture.h"

#include <cmath>

#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/ReferenceTables.h"

namespace slq {

float rowRunoffVolume(double area, double runoffCoefficient,
                      double rainfallMm) {
  arma::mat row(1, kAreaColumnCount, arma::fill::zeros);
  row(0, kAreaCol) = area;
  row(0, kRunoffCoefficientCol) = runoffCoefficient;
  return runoffVolume(row, rainfallMm);
}

namespace {

// Stable bubble sort, highest runoff coefficient first.
void orderByCoefficient(arma::mat& m) {
  const arma::uword n = m.n_rows;
  for (arma::uword pass = 0; pass < n; ++pass)
    for (arma::uword j = 1; j < n; ++j)
      if (m(j, kRunoffCoefficientCol) > m(j - 1, kRunoffCoefficientCol))
        m.swap_rows(j, j - 1);
}

// The area after the 1 m² steps: the first of area - 1, area - 2, ... whose
// runoff is below the free storage. Called only for a positive area with a
// positive runoff per m², where the runoff never falls as the area grows, so
// the number of steps is found by bisection; an area of 0 or less has no
// runoff, so the steps end by area - ceil(area) - 1 at the latest.
double loweredArea(double area, double coefficient, double rainfallMm,
                   float storage) {
  auto below = [&](double steps) {
    return rowRunoffVolume(area - steps, coefficient, rainfallMm) < storage;
  };
  double low = 1;  // steps known or assumed too few, unless `below(1)`
  double high = std::ceil(area) + 1;
  if (below(low)) return area - low;
  // Invariant: !below(low), below(high).
  for (int i = 0; i < 2200 && high - low > 1; ++i) {
    const double middle = std::floor(low + (high - low) / 2);
    if (middle <= low || middle >= high) break;  // beyond exact integers
    if (below(middle))
      high = middle;
    else
      low = middle;
  }
  return area - high;
}

}  // namespace

std::optional<arma::mat> captureInStorage(arma::mat areas, float storage,
                                          double rainfallMm) {
  if (!isAreaMatrix(areas)) return std::nullopt;
  orderByCoefficient(areas);
  float free = storage;
  const float depth = toSingle(rainfallMm / 1000);
  for (arma::uword i = 0; i < areas.n_rows && free > 0.01; ++i) {
    const double area = areas(i, kAreaCol);
    const double coefficient = areas(i, kRunoffCoefficientCol);
    const float rowVolume = rowRunoffVolume(area, coefficient, rainfallMm);
    if (free >= rowVolume) {
      free = toSingle(free - rowVolume);
      areas(i, kAreaCol) = 0;
      continue;
    }
    // A negative area under a negative rainfall has runoff that grows as
    // the area is lowered, so no lowering ever fits: the row stays whole.
    if (!(area > 0 && coefficient * depth > 0)) continue;
    // The area before lowering is held in single precision; an area beyond
    // that range keeps its double value rather than becoming infinite.
    const float single = toSingle(area);
    const double originalArea = std::isfinite(single) ? single : area;
    const double lowered = loweredArea(area, coefficient, rainfallMm, free);
    const float stored = rowRunoffVolume(lowered, coefficient, rainfallMm);
    free = toSingle(free - stored);
    areas(i, kAreaCol) = originalArea - lowered;
  }
  return areas;
}

}  // namespace slq
