#include "dimensioning/model/DimensioningRun.h"

#include <cmath>

#include "common/model/NumberText.h"
#include "dimensioning/model/StorageCapture.h"

namespace slq {

InputProblem checkInputs(const arma::mat& areas, int station, double rainfall,
                         float areaSum) {
  if (incompleteRowCount(areas) != 0) return InputProblem::IncompleteRow;
  if (station < 0) return InputProblem::NoStation;
  if (rainfall == 0) return InputProblem::NoRainfall;
  if (areaSum == 0) return InputProblem::NoArea;
  return InputProblem::None;
}

namespace {

// The rating field and the KMZI field background of one panel. A KMZI that
// cannot be computed (total area 0) leaves both fields empty rather than
// showing a rating of a meaningless number.
RatingOutput ratingOutput(bool kmziShown, std::optional<KmziRating> rating,
                          Rgb panelColour) {
  RatingOutput out;
  out.write = true;
  out.look = ratingLook(rating, panelColour);
  if (!kmziShown) out.look.word = "";
  return out;
}

void fillFlowTexts(ResultTexts& texts, float peak, float specific,
                   float volume, bool totalAreaUsable) {
  texts.peak = formatFixed(peak, 3);
  texts.specific = totalAreaUsable ? formatFixed(specific, 1) : std::string();
  texts.volume = formatFixed(volume, 1);
}

}  // namespace

CalculationResult runCalculation(const CalculationInput& in) {
  CalculationResult r;
  r.areaSum = areaSum(in.areas);
  r.problem = checkInputs(in.areas, in.station, in.rainfall, r.areaSum);
  if (r.problem != InputProblem::None) return r;
  r.totalMismatch = r.areaSum != in.totalArea;
  r.totalAreaUsable = in.totalAreaNow != 0 && std::isfinite(in.totalAreaNow);
  const double total = in.totalAreaNow;
  const bool custom = in.developmentSelection == kCustomDevelopmentType;

  // Without measures.
  r.peakWithout = peakRunoff(in.areas, in.rainfall);
  r.specificWithout = specificRunoff(r.peakWithout.peak, total);
  r.kmziWithout = kmzi(in.areas, total);
  const bool kmziWithoutShown =
      r.totalAreaUsable && std::isfinite(r.kmziWithout);
  if (!custom && kmziWithoutShown)
    r.ratingWithout = rateKmzi(r.kmziWithout, in.limits, in.limitsColumn);
  r.without.rating = ratingOutput(kmziWithoutShown, r.ratingWithout,
                                  kResultsWithoutMeasuresColour);
  r.without.kmzi =
      kmziWithoutShown ? formatFixed(r.kmziWithout, 3) : std::string();

  // Measures on the surfaces and roofs.
  r.placement = placeMeasures(in.areas, in.measures, in.tickedMeasures,
                              in.tickedSurfaceTexts, in.surfaceNames,
                              in.roofArea);
  r.areaInsufficient = r.placement.areaInsufficient;
  r.roofsInsufficient = r.placement.roofsInsufficient;
  const arma::mat& withMeasures = r.placement.areasWithMeasures;

  // KMZI with measures and the costs.
  r.kmziWith = kmziBonus(kmzi(withMeasures, total), in.measures,
                         in.volumeEnabled, total);
  const bool kmziWithShown = r.totalAreaUsable && std::isfinite(r.kmziWith);
  if (!custom && kmziWithShown)
    r.ratingWith = rateKmzi(r.kmziWith, in.limits, in.limitsColumn);
  r.with.rating =
      ratingOutput(kmziWithShown, r.ratingWith, kResultsWithMeasuresColour);
  r.with.kmzi = kmziWithShown ? formatFixed(r.kmziWith, 3) : std::string();
  r.costs = investmentCosts(in.measures, in.prices);
  r.costTexts = {groupThousands(r.costs.minimum),
                 groupThousands(r.costs.maximum),
                 groupThousands(r.costs.average)};

  // Volume without measures.
  r.volumeWithout = runoffVolume(in.areas, in.rainfall);
  fillFlowTexts(r.without, r.peakWithout.peak, r.specificWithout,
                r.volumeWithout, r.totalAreaUsable);

  // Flows with measures, with the storage taking what it holds.
  r.storage = storageVolume(in.measures, in.volumeEnabled);
  r.volumeWithMeasures = runoffVolume(withMeasures, in.rainfall);
  r.lastReducedArea = r.peakWithout.reducedArea;
  if (r.storage >= r.volumeWithMeasures) {
    r.storageTakesAll = true;
    r.with.peak = r.with.specific = r.with.volume = "0";
    return r;
  }
  if (r.storage != 0)
    r.captured = captureInStorage(withMeasures, r.storage, in.rainfall);
  const arma::mat& evaluated = r.storage == 0 ? withMeasures : r.captured;
  r.volumeWith = r.storage == 0 ? r.volumeWithMeasures
                                : runoffVolume(evaluated, in.rainfall);
  r.peakWith = peakRunoff(evaluated, in.rainfall);
  r.specificWith = specificRunoff(r.peakWith.peak, total);
  r.lastReducedArea = r.peakWith.reducedArea;
  fillFlowTexts(r.with, r.peakWith.peak, r.specificWith, r.volumeWith,
                r.totalAreaUsable);
  return r;
}

}  // namespace slq
