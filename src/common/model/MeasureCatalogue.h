#pragma once
// The 17 stormwater measures as every window knows them. A window that words
// a measure otherwise keeps its own text beside these.

#include <armadillo>
#include <array>

namespace slq {

constexpr int kMeasureCount = 17;

// Measures 1 to 17 (UTF-8), measure 13 written "Tůň / mokřad ...".
using MeasureNames = std::array<const char*, kMeasureCount>;
extern const MeasureNames kMeasureNames;

// The number of each measure in catalogue order (poradi_opatreni): i + 1.
arma::vec measureOrder();

}  // namespace slq
