/*
 * Builds the area matrix with measures from the one as read. The ticked measures give a needed
 * area and their table rows, and the ticked surface names pick area rows that give the available
 * area. Each measure is then cut from those rows: the row shrinks, and a new category-0 row is
 * appended with the surface's slope class and the measure's coefficient, KMZI factor and volume.
 * Green roofs are cut last from the category-0 rows among the rows as read, as one extensive and
 * one intensive row per roof row.
 */
#include "dimensioning/model/MeasurePlacement.h"

#include "dimensioning/model/DimensioningKernels.h"

namespace slq {

std::array<std::string, kAreaRowCount> replaceableSurfaceNames(
    const arma::mat& areas, const CategoryNames& categoryNames) {
  std::array<std::string, kAreaRowCount> names;
  if (!isAreaMatrix(areas)) return names;
  const arma::uword rows =
      std::min(areas.n_rows, static_cast<arma::uword>(kAreaRowCount));
  for (arma::uword r = 0; r < rows; ++r) {
    const double category = areas(r, kCategoryCol);
    // Category 0 and categories outside the name list keep an empty name; the cast truncates a
    // fractional category.
    if (category > 0 && category < kCategoryCount)
      names[r] = categoryNames[static_cast<int>(category)];
  }
  return names;
}

namespace {

void appendAreaRow(arma::mat& m, double area, double slope, double coefficient,
                   double factor, double volume) {
  // Appended rows get category 0, but placeOnRoofs scans only the rows as read, so they are never
  // taken for roofs.
  arma::rowvec row(kAreaColumnCount, arma::fill::zeros);
  row(kAreaCol) = area;
  row(kCategoryCol) = 0;
  row(kSlopeCol) = slope;
  row(kRunoffCoefficientCol) = coefficient;
  row(kGreenFactorCol) = factor;
  row(kVolumeCol) = volume;
  m.insert_rows(m.n_rows, row);
}

// Runoff coefficient of a measure-table row on a slope class; a surface
// without a slope class has none, like an area row without one.
double coefficientOn(const arma::mat& table, arma::uword row, double slope) {
  if (slope >= 0 && slope < kSlopeClassCount)
    return table(row, kMeasureCoefficientCol + static_cast<int>(slope));
  return 0;
}

void placeOnRoofs(const arma::mat& areas, const arma::mat& measures,
                  float neededRoof, RoofRows roofRows,
                  arma::mat& withMeasures) {
  float extensive = toSingle(measures(kExtensiveRoofRow, kMeasureAreaCol));
  const float intensive =
      toSingle(measures(kIntensiveRoofRow, kMeasureAreaCol));
  float remaining = neededRoof;
  const arma::uword rows =
      std::min(areas.n_rows, static_cast<arma::uword>(kAreaRowCount));
  for (arma::uword i = 0; i < rows; ++i) {
    // With RoofRows::UntilPlaced the scan stops once the need is met; otherwise each later roof
    // row is still visited with a part of 0 and gets two rows of area 0.
    if (roofRows == RoofRows::UntilPlaced && !(remaining > 0)) break;
    if (areas(i, kCategoryCol) != 0) continue;
    const double left = withMeasures(i, kAreaCol);
    float part;
    if (remaining >= left) {
      part = toSingle(left);
      withMeasures(i, kAreaCol) = 0;
      remaining = toSingle(remaining - left);
    } else {
      part = remaining;
      withMeasures(i, kAreaCol) = left - part;
      remaining = 0;
    }
    double extensivePart = 0;
    double intensivePart = 0;
    // Extensive area is placed first and the rest goes to intensive. With extensive 30, intensive
    // 20 and two roof rows of 40 (need 50), row one gives 30 extensive and 10 intensive and is
    // emptied, and row two gives 10 intensive and keeps 30. A size of 0 sends the whole part to
    // the other kind.
    if (extensive == 0) {
      intensivePart = part;
    } else if (intensive == 0) {
      extensivePart = part;
    } else if (extensive < part) {
      extensivePart = extensive;
      intensivePart = part - extensive;
      extensive = 0;
    } else {
      extensivePart = part;
      extensive = extensive - part;
    }
    const double slope = areas(i, kSlopeCol);
    appendAreaRow(withMeasures, extensivePart, slope,
                  coefficientOn(measures, kExtensiveRoofRow, slope),
                  measures(kExtensiveRoofRow, kMeasureKmziFactorCol), 0);
    appendAreaRow(withMeasures, intensivePart, slope,
                  coefficientOn(measures, kIntensiveRoofRow, slope),
                  measures(kIntensiveRoofRow, kMeasureKmziFactorCol), 0);
  }
}

}  // namespace

std::optional<MeasurePlacement> placeMeasures(
    arma::mat areas, arma::mat measures,
    const std::vector<bool>& tickedMeasures,
    const std::vector<std::string>& tickedSurfaceTexts,
    const std::vector<std::string>& surfaceNames, float roofArea,
    RoofRows roofRows, PiecewiseStart piecewiseStart) {
  if (!isAreaMatrix(areas) || !isMeasureTable(measures)) return std::nullopt;
  MeasurePlacement p;
  p.measureRows.set_size(0, measures.n_cols);

  // A. Needed areas.
  const size_t items =
      std::min(tickedMeasures.size(), static_cast<size_t>(measures.n_rows));
  for (size_t i = 0; i < items; ++i) {
    if (!tickedMeasures[i]) continue;
    // Green roofs add both roof rows' areas to the roof need and add no measure row; every other
    // item copies its whole table row.
    if (i == kGreenRoofItem) {
      p.neededRoofArea = toSingle(
          static_cast<double>(p.neededRoofArea) +
          measures(kExtensiveRoofRow, kMeasureAreaCol) +
          measures(kIntensiveRoofRow, kMeasureAreaCol));
    } else {
      p.neededArea = toSingle(p.neededArea + measures(i, kMeasureAreaCol));
      p.measureRows.insert_rows(p.measureRows.n_rows, measures.row(i));
    }
  }

  // B. Available area; each area row at most once.
  p.areasWithMeasures = areas;
  p.matchedSurfaces.set_size(0, 2);
  const size_t namedRows =
      std::min(surfaceNames.size(), static_cast<size_t>(areas.n_rows));
  std::vector<bool> matched(namedRows, false);
  for (const std::string& text : tickedSurfaceTexts) {
    // Empty texts are skipped so they cannot match rows whose name is empty; one text matches
    // every not yet matched row of that name, and a repeated text finds them taken.
    if (text.empty()) continue;
    for (size_t j = 0; j < namedRows; ++j) {
      if (matched[j] || surfaceNames[j] != text) continue;
      matched[j] = true;
      const double area = areas(j, kAreaCol);
      p.matchedSurfaces.insert_rows(
          p.matchedSurfaces.n_rows,
          arma::rowvec{static_cast<double>(j), area});
      p.availableArea = toSingle(p.availableArea + area);
    }
  }

  // C. Measures on the replaced surfaces.
  arma::mat& placed = p.measureRows;
  if (p.neededArea > p.availableArea) {
    p.areaInsufficient = true;
  } else if (placed.n_rows > 0 && p.matchedSurfaces.n_rows > 0) {
    // The first matched surface alone covers the whole need: it shrinks by the need, and each
    // measure gets one row with its full area and volume.
    if (p.matchedSurfaces(0, 1) >= p.neededArea) {
      const arma::uword r = static_cast<arma::uword>(p.matchedSurfaces(0, 0));
      p.areasWithMeasures(r, kAreaCol) = p.matchedSurfaces(0, 1) - p.neededArea;
      const double slope = areas(r, kSlopeCol);
      for (arma::uword k = 0; k < placed.n_rows; ++k)
        appendAreaRow(p.areasWithMeasures, placed(k, kMeasureAreaCol), slope,
                      coefficientOn(placed, k, slope),
                      placed(k, kMeasureKmziFactorCol),
                      placed(k, kMeasureVolumeCol));
    } else {
      // Surfaces i and measures j are walked together. A measure that fits the surface's rest is
      // placed whole with its volume and j advances; one that does not fit takes the whole rest
      // without volume, keeps its remainder in placed, and i advances. A split measure therefore
      // carries its volume only on its last piece.
      float used = 0.0f;
      arma::uword i = 0;  // matched surface
      arma::uword j = 0;  // measure
      // FirstPassAlways runs one pass even when used already equals the need; otherwise the
      // condition is checked before the first pass.
      bool firstPass = piecewiseStart == PiecewiseStart::FirstPassAlways;
      while ((firstPass || used != p.neededArea) &&
             i < p.matchedSurfaces.n_rows && j < placed.n_rows) {
        firstPass = false;
        const arma::uword r = static_cast<arma::uword>(p.matchedSurfaces(i, 0));
        const double left = p.areasWithMeasures(r, kAreaCol);
        const double measure = placed(j, kMeasureAreaCol);
        const double slope = areas(r, kSlopeCol);
        if (left >= measure) {
          p.areasWithMeasures(r, kAreaCol) = left - measure;
          appendAreaRow(p.areasWithMeasures, measure, slope,
                        coefficientOn(placed, j, slope),
                        placed(j, kMeasureKmziFactorCol),
                        placed(j, kMeasureVolumeCol));
          ++j;
          used = toSingle(used + measure);
        } else {
          p.areasWithMeasures(r, kAreaCol) = 0;
          const float rest = toSingle(measure - left);
          const float taken = toSingle(measure - rest);
          appendAreaRow(p.areasWithMeasures, taken, slope,
                        coefficientOn(placed, j, slope),
                        placed(j, kMeasureKmziFactorCol), 0);
          placed(j, kMeasureAreaCol) = measure - taken;
          used = toSingle(used + taken);
          ++i;
        }
      }
      if (used != p.neededArea && i >= p.matchedSurfaces.n_rows &&
          j < placed.n_rows) {
        // The surfaces ran out before the measures: they do not fit.
        p.areaInsufficient = true;
        // Resetting to the matrix as read also drops every row appended so far.
        p.areasWithMeasures = areas;
      }
    }
  }
  if (p.areaInsufficient) p.measureRows.set_size(0, measures.n_cols);

  // D. Green roofs on the roof rows.
  if (p.neededRoofArea > roofArea)
    p.roofsInsufficient = true;
  else
    placeOnRoofs(areas, measures, p.neededRoofArea, roofRows,
                 p.areasWithMeasures);
  // Green roofs are placed or flagged independently of the area flag, on the matrix as it stands
  // after the surface placement.
  return p;
}

}  // namespace slq
