#include "dimensioning/model/DimensioningRun.h"

#include <cmath>

#include "dimensioning/model/StorageCapture.h"

namespace slq {

namespace {

bool tablesUsable(const CalculationInput& in) {
  return isAreaMatrix(in.areas) && isMeasureTable(in.measures) &&
         isPriceTable(in.prices);
}

// The rating of a KMZI that is shown; none under the custom type.
std::optional<KmziRating> ratingOf(float kmziValue, bool shown,
                                   const CalculationInput& in) {
  if (!shown || in.developmentSelection == kCustomDevelopmentType)
    return std::nullopt;
  return rateKmzi(kmziValue, in.limits, in.limitsColumn);
}

// Storage catches the runoff of the surfaces that run off most; it holds
// all of it when it is at least the runoff volume.
void captureStorage(const CalculationInput& in, const WindowRules& rules,
                    const arma::mat& withMeasures, CalculationResult& r) {
  r.storage = storageVolume(in.measures, in.volumeEnabled, rules.storageRows);
  if (r.storage >= r.volumeWithMeasures) {
    r.storageHoldsAll = true;
    return;
  }
  const arma::mat* evaluated = &withMeasures;
  r.volumeWith = r.volumeWithMeasures;
  if (r.storage != 0) {
    // The matrix is an area matrix, checked before the run.
    r.captured = captureInStorage(withMeasures, r.storage, in.rainfall)
                     .value_or(withMeasures);
    evaluated = &r.captured;
    r.volumeWith = runoffVolume(r.captured, in.rainfall);
  }
  r.peakWith = peakRunoff(*evaluated, in.rainfall);
  r.lastReducedArea = r.peakWith.reducedArea;
}

// The storage volumes come off the runoff volume; the flows are those of
// the matrix with measures.
void subtractStorageVolumes(const CalculationInput& in,
                            const WindowRules& rules,
                            const arma::mat& withMeasures,
                            CalculationResult& r) {
  r.volumeWith = subtractStorage(r.volumeWithMeasures, in.measures,
                                 in.volumeEnabled, rules.storageRows);
  r.peakWith = peakRunoff(withMeasures, in.rainfall);
  r.lastReducedArea = r.peakWith.reducedArea;
  r.storageHoldsAll = !(r.volumeWith > 0);
}

}  // namespace

InputProblem checkInputs(const CalculationInput& in, float areaSum,
                         const WindowRules& rules) {
  if (!tablesUsable(in)) return InputProblem::UnusableTables;
  if (incompleteRowCount(in.areas) != 0) return InputProblem::IncompleteRow;
  if (in.station < 0) return InputProblem::NoStation;
  if (rules.rainfall == RainfallInput::DesignDepth && in.rainfall == 0)
    return InputProblem::NoRainfall;
  if (areaSum == 0) return InputProblem::NoArea;
  if (rules.mismatch == MismatchCheck::Blocking && areaSum != in.totalArea)
    return InputProblem::TotalMismatch;
  return InputProblem::None;
}

CalculationResult runCalculation(const CalculationInput& in,
                                 const WindowRules& rules) {
  CalculationResult r;
  r.areaSum = areaSum(in.areas);
  r.problem = checkInputs(in, r.areaSum, rules);
  if (r.problem != InputProblem::None) return r;
  r.totalMismatch = r.areaSum != in.totalArea;
  r.totalAreaUsable = in.totalAreaNow != 0 && std::isfinite(in.totalAreaNow);
  const double total = in.totalAreaNow;

  // Without measures.
  r.peakWithout = peakRunoff(in.areas, in.rainfall);
  r.lastReducedArea = r.peakWithout.reducedArea;
  r.specificWithout = specificRunoff(r.peakWithout.peak, total);
  r.kmziWithout = kmzi(in.areas, total);
  r.ratingWithout = ratingOf(r.kmziWithout, r.totalAreaUsable, in);

  // The measures on the surfaces and roofs; both tables were checked.
  r.placement = placeMeasures(in.areas, in.measures, in.tickedMeasures,
                              in.tickedSurfaceTexts, in.surfaceNames,
                              in.roofArea, rules.roofRows,
                              rules.piecewiseStart)
                    .value_or(MeasurePlacement{});
  r.areaInsufficient = r.placement.areaInsufficient;
  r.roofsInsufficient = r.placement.roofsInsufficient;
  const arma::mat& withMeasures = r.placement.areasWithMeasures;

  // KMZI with measures.
  r.kmziWith = kmziBonus(kmzi(withMeasures, total), in.measures,
                         in.volumeEnabled, total, rules.bonusRows);
  r.ratingWith = ratingOf(r.kmziWith, r.totalAreaUsable, in);
  if (rules.rainfall == RainfallInput::DepthGrid && in.missingDepths != 0) {
    r.rainfallMissing = true;
    return r;
  }

  // The costs, the volumes and the flows with measures.
  r.costs = investmentCosts(in.measures, in.prices).value_or(CostEstimate{});
  r.volumeWithout = runoffVolume(in.areas, in.rainfall);
  r.volumeWithMeasures = runoffVolume(withMeasures, in.rainfall);
  if (rules.storage == StorageRule::Capture)
    captureStorage(in, rules, withMeasures, r);
  else
    subtractStorageVolumes(in, rules, withMeasures, r);
  r.specificWith = specificRunoff(r.peakWith.peak, total);
  return r;
}

}  // namespace slq
