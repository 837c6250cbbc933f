#pragma once
// One calculation run of a dimensioning window ("Výpočet") without the
// window: the caller gathers the inputs from its controls, calls
// runCalculation with its rules, has the numbers written as texts
// (ResultTexts.h) and writes them, showing the messages that the flags ask
// for at their place in the run:
//
//   problem != None          -> its message; the run ends (fields stay empty)
//   totalMismatch            -> its warning, before any result is written
//   write peak, specific, rating and KMZI without measures
//   areaInsufficient, roofsInsufficient -> their warnings, in this order
//   write rating and KMZI with measures
//   rainfallMissing          -> its message; the run ends here
//   write the costs, the volume without measures, and peak, specific and
//   volume with measures.

#include <armadillo>
#include <optional>
#include <string>
#include <vector>

#include "dimensioning/model/CostEstimate.h"
#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/MeasurePlacement.h"
#include "dimensioning/model/ReferenceTables.h"
#include "dimensioning/model/WindowRules.h"

namespace slq {

struct CalculationInput {
  float totalArea = 0;         // celkova_plocha: total-area field, single
  double totalAreaNow = 0;     // the same field read as a double number
  arma::mat areas;             // mat_Ared as read
  float roofArea = 0;          // dostupna_plocha_strechy
  arma::mat measures;          // mat_HDV with the sizes as read
  arma::mat prices;            // mat_ceny
  arma::mat limits;            // LimKMZI
  int developmentSelection = kCustomDevelopmentType;  // Choice1 selection
  int limitsColumn = -1;       // Nahr_Ploch
  int station = -1;            // selection of the station choice
  double rainfall = 0;         // the 15-minute design depth, mm
  int missingDepths = 0;       // depths of a rainfall grid not above 0
  std::vector<bool> tickedMeasures;             // measure list, by item
  std::vector<std::string> tickedSurfaceTexts;  // ticked surface items
  std::vector<std::string> surfaceNames;        // Nahrady, by area row
  RowFlags volumeEnabled{};    // volume fields enabled, by measure row
};

// The first failed blocking check, in the order the run tests them.
enum class InputProblem {
  None,
  IncompleteRow,  // an area without a category or slope class
  NoStation,
  NoRainfall,     // a design depth of 0 (RainfallInput::DesignDepth)
  NoArea,
  TotalMismatch,  // rows and total differ (MismatchCheck::Blocking)
  // Tables of another shape than the model reads; no window hands over
  // such tables.
  UnusableTables,
};

struct CalculationResult {
  InputProblem problem = InputProblem::None;
  bool totalMismatch = false;      // the warning (MismatchCheck::Warning)
  bool areaInsufficient = false;   // measures do not fit on the surfaces
  bool roofsInsufficient = false;  // green roofs exceed the roof area
  // A depth of the rainfall grid is missing: the run ended after the KMZI
  // with measures, and nothing after it is valid.
  bool rainfallMissing = false;

  // Numbers, valid when problem == None.
  float areaSum = 0;               // kontrola
  bool totalAreaUsable = false;    // the total area reads other than 0
  PeakRunoff peakWithout{};
  float specificWithout = 0;
  float kmziWithout = 0;
  std::optional<KmziRating> ratingWithout;
  float kmziWith = 0;              // with a retention bonus, if any
  std::optional<KmziRating> ratingWith;
  MeasurePlacement placement;      // mat_Ared_HDV, submat_HDV, submat_Nahrady

  // Valid unless the run ended at the rainfall.
  CostEstimate costs;
  float volumeWithout = 0;
  float storage = 0;               // StorageRule::Capture: objem_nadrzi
  float volumeWithMeasures = 0;    // before any storage
  // The storage holds the whole runoff: peak and specific runoff with
  // measures are shown as 0 (and under StorageRule::Capture the volume too).
  bool storageHoldsAll = false;
  arma::mat captured;              // StorageRule::Capture: after capture
  PeakRunoff peakWith{};
  float specificWith = 0;
  float volumeWith = 0;            // after the storage
  float lastReducedArea = 0;       // Ared after the run
};

// The input checks alone, in their order.
InputProblem checkInputs(const CalculationInput& input, float areaSum,
                         const WindowRules& rules);

CalculationResult runCalculation(const CalculationInput& input,
                                 const WindowRules& rules);

}  // namespace slq
