#pragma once
// Capture of runoff in the storage measures.

#include <armadillo>
#include <optional>

namespace slq {

// Runoff volume of one area row alone, as the volume kernel gives it for a
// matrix holding just that row, but for the given area.
float rowRunoffVolume(double area, double runoffCoefficient,
                      double rainfallMm);

// Orders a copy of the area matrix by runoff coefficient (column 3), highest
// first, keeping the order of equal coefficients; then, while more than
// 0.01 m³ of storage is free, each row in turn either gives all its runoff to
// the storage (area 0) or, when it does not fit, keeps the area whose runoff
// the storage cannot take: the row is lowered in whole m² until its runoff
// falls below the free storage, that runoff is stored, and the row keeps
// the area it lost. The lowered area is found directly, with the same
// result as lowering it 1 m² at a time. Only column 0 and the row order
// change. Nothing is captured from a matrix that is not an area matrix
// (isAreaMatrix).
std::optional<arma::mat> captureInStorage(arma::mat areas, float storage,
                                          double rainfallMm);

}  // namespace slq
