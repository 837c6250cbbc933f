#pragma once
// The texts of the result fields of a dimensioning run, written from its
// numbers by the rules of the window that shows them.

#include <string>

#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/DimensioningRun.h"
#include "dimensioning/model/WindowRules.h"

namespace slq {

// A KMZI field's background, and the rating word with its field's
// background for a window that shows the word.
struct RatingOutput {
  bool write = false;  // false: leave word and colours as they are
  RatingLook look{};
};

struct ResultTexts {
  std::string peak;      // "%.3f"
  std::string specific;  // "%.1f"; empty when the total area reads 0
  std::string volume;    // the window's places
  std::string kmzi;      // "%.3f"; empty when the total area reads 0
  RatingOutput rating;
};

struct CostTexts {
  std::string minimum;
  std::string maximum;
  std::string average;
};

// The grouped minimum, maximum and average of a cost estimate.
CostTexts costTexts(const CostEstimate& costs);

struct RunTexts {
  ResultTexts without;  // results without measures
  ResultTexts with;     // results with measures
  CostTexts costs;
};

// Every text of a run that passed its checks. After a run that ended at the
// rainfall only the peak, specific runoff and KMZI without measures and the
// KMZI with measures are meant to be written.
RunTexts resultTexts(const CalculationResult& result,
                     const WindowRules& rules);

}  // namespace slq
