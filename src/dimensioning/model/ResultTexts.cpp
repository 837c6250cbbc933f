/*
 * Turns the numbers of one dimensioning run into the strings of its result fields: flow, specific
 * runoff, volume and KMZI with its rating look, once without and once with measures, plus the
 * grouped costs. The window's rules give the volume's decimal places and decide whether full
 * storage also zeroes the volume, so both windows share this code.
 */
#include "dimensioning/model/ResultTexts.h"

#include <cmath>

#include "common/model/NumberText.h"
#include "dimensioning/model/CostEstimate.h"

namespace slq {

namespace {

// A KMZI that cannot be computed (total area 0) leaves its field and the
// rating word empty rather than rating a meaningless number.
void writeKmzi(ResultTexts& texts, float kmziValue, bool totalAreaUsable,
               std::optional<KmziRating> rating, Rgb panelColour) {
  // A NaN or infinite KMZI is hidden just like one from a zero total area.
  const bool shown = totalAreaUsable && std::isfinite(kmziValue);
  texts.kmzi = shown ? formatFixed(kmziValue, 3) : std::string();
  texts.rating.write = true;
  texts.rating.look = ratingLook(rating, panelColour);
  // The rating is still written so its colours apply, but a hidden KMZI gets no word.
  if (!shown) texts.rating.look.word = "";
}

void writeFlows(ResultTexts& texts, const PeakRunoff& peak, float specific,
                float volume, bool totalAreaUsable, int volumeDecimals) {
  texts.peak = formatFixed(peak.peak, 3);
  texts.specific =
      totalAreaUsable ? formatFixed(specific, 1) : std::string();
  texts.volume = formatFixed(volume, volumeDecimals);
}

}  // namespace

CostTexts costTexts(const CostEstimate& costs) {
  return {groupThousands(costs.minimum), groupThousands(costs.maximum),
          groupThousands(costs.average)};
}

RunTexts resultTexts(const CalculationResult& r, const WindowRules& rules) {
  RunTexts t;
  const int places = rules.volumeDecimals;
  writeFlows(t.without, r.peakWithout, r.specificWithout, r.volumeWithout,
             r.totalAreaUsable, places);
  writeKmzi(t.without, r.kmziWithout, r.totalAreaUsable, r.ratingWithout,
            kResultsWithoutMeasuresColour);
  writeFlows(t.with, r.peakWith, r.specificWith, r.volumeWith,
             r.totalAreaUsable, places);
  writeKmzi(t.with, r.kmziWith, r.totalAreaUsable, r.ratingWith,
            kResultsWithMeasuresColour);
  // When storage holds all runoff, peak and specific runoff with measures read 0; only under
  // Capture does the volume read 0 as well, while under Subtract its computed text stays.
  if (r.storageHoldsAll) {
    t.with.peak = t.with.specific = "0";
    if (rules.storage == StorageRule::Capture) t.with.volume = "0";
  }
  t.costs = costTexts(r.costs);
  return t;
}

}  // namespace slq
