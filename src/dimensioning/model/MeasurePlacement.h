#pragma once
// Placement of the ticked measures on the ticked replaceable surfaces and of
// green roofs on the roof rows: builds the area matrix with measures.

#include <armadillo>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dimensioning/model/ReferenceTables.h"
#include "dimensioning/model/WindowRules.h"

namespace slq {

// Names by area row for matching the ticked replaceable surfaces (Nahrady):
// the window's name of the category of every row whose category is above 0,
// and an empty text for every other row, so no stale name of an earlier
// category stays.
std::array<std::string, kAreaRowCount> replaceableSurfaceNames(
    const arma::mat& areas, const CategoryNames& categoryNames);

struct MeasurePlacement {
  arma::mat areasWithMeasures;  // mat_Ared_HDV
  arma::mat measureRows;        // submat_HDV, 6 columns
  arma::mat matchedSurfaces;    // submat_Nahrady: row index, area
  float neededArea = 0;         // potrebna_plocha
  float availableArea = 0;      // dostupna_plocha
  float neededRoofArea = 0;     // potrebna_plocha_strechy, before placing
  // "Pro realizaci HDV není dostatečná plocha.": no surface replaced and no
  // measure row added (also when the surfaces run out while placing); the
  // measure rows are then empty too, never left half-placed.
  bool areaInsufficient = false;
  // "Pro zealizaci HDV není dostatek střešních ploch.": no green roof placed.
  bool roofsInsufficient = false;
};

// `areas` is the area matrix as read, `measures` the measure table with its
// sizes. `tickedMeasures[i]` is the tick of measure-list item i (item 4 is the
// green roofs); `tickedSurfaceTexts` are the texts of the ticked items of the
// replaceable-surface list in list order; `surfaceNames` the names by area
// row. An area row counts at most once in the available area, however many
// ticked items name it. A measure placed on a row without a slope class gets
// the runoff coefficient 0, as such an area row has. `roofRows` says which
// roof rows get green-roof rows, `piecewiseStart` whether a piecewise
// placement tests the placed area before its first piece. No placement for
// an area matrix or a measure table of another shape (isAreaMatrix,
// isMeasureTable).
std::optional<MeasurePlacement> placeMeasures(
    arma::mat areas, arma::mat measures,
    const std::vector<bool>& tickedMeasures,
    const std::vector<std::string>& tickedSurfaceTexts,
    const std::vector<std::string>& surfaceNames, float roofArea,
    RoofRows roofRows, PiecewiseStart piecewiseStart);

}  // namespace slq
