#pragma once
// One calculation run of the dimensioning window ("Výpočet") without the
// window: the caller gathers the inputs from its controls, calls
// runCalculation and writes the texts, showing the messages that the flags
// ask for at their place in the run:
//
//   problem != None          -> its message; the run ends (fields stay empty)
//   totalMismatch            -> its warning, before any result is written
//   write peak, specific, rating and KMZI without measures
//   areaInsufficient, roofsInsufficient -> their warnings, in this order
//   write rating and KMZI with measures, the costs, the volume without
//   measures, and peak, specific and volume with measures.

#include <armadillo>
#include <optional>
#include <string>
#include <vector>

#include "dimensioning/model/CostEstimate.h"
#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/MeasurePlacement.h"
#include "dimensioning/model/ReferenceTables.h"

namespace slq {

struct CalculationInput {
  float totalArea = 0;         // celkova_plocha: total-area field, single
  double totalAreaNow = 0;     // the same field read as a double number
  arma::mat areas;             // mat_Ared as read (after the correction)
  float roofArea = 0;          // dostupna_plocha_strechy
  arma::mat measures;          // mat_HDV with the sizes as read
  arma::mat prices;            // mat_ceny
  arma::mat limits;            // LimKMZI
  int developmentSelection = kCustomDevelopmentType;  // Choice1 selection
  int limitsColumn = -1;       // Nahr_Ploch
  int station = -1;            // Choice2 selection
  double rainfall = 0;         // design-rainfall field, mm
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
  NoRainfall,
  NoArea,
};

// A rating field as the run leaves it.
struct RatingOutput {
  bool write = false;  // false: leave word and colours as they are
  RatingLook look{};
};

struct ResultTexts {
  std::string peak;      // "%.3f"
  std::string specific;  // "%.1f"; empty when the total area reads 0
  std::string volume;    // "%.1f"
  std::string kmzi;      // "%.3f"; empty when the total area reads 0
  RatingOutput rating;
};

struct CostTexts {
  std::string minimum;
  std::string maximum;
  std::string average;
};

struct CalculationResult {
  InputProblem problem = InputProblem::None;
  bool totalMismatch = false;      // rows do not add up to the total area
  bool areaInsufficient = false;   // measures do not fit on the surfaces
  bool roofsInsufficient = false;  // green roofs exceed the roof area

  // Numbers, valid when problem == None.
  float areaSum = 0;               // kontrola
  PeakRunoff peakWithout{};
  float specificWithout = 0;
  float volumeWithout = 0;
  float kmziWithout = 0;
  std::optional<KmziRating> ratingWithout;
  float kmziWith = 0;              // bonus included
  std::optional<KmziRating> ratingWith;
  CostEstimate costs;
  float storage = 0;               // objem_nadrzi
  float volumeWithMeasures = 0;    // before any capture
  bool storageTakesAll = false;    // results with measures are "0"
  PeakRunoff peakWith{};           // after capture when there is storage
  float specificWith = 0;
  float volumeWith = 0;
  float lastReducedArea = 0;       // Ared after the run
  bool totalAreaUsable = false;    // the total area reads other than 0

  MeasurePlacement placement;      // mat_Ared_HDV, submat_HDV, submat_Nahrady
  arma::mat captured;              // the matrix after capture, if any

  // What the result fields show.
  ResultTexts without;             // TextCtrl26..29, TextCtrl37
  ResultTexts with;                // TextCtrl30..33, TextCtrl38
  CostTexts costTexts;             // TextCtrl34..36
};

// The input checks alone, in their order.
InputProblem checkInputs(const arma::mat& areas, int station, double rainfall,
                         float areaSum);

CalculationResult runCalculation(const CalculationInput& input);

}  // namespace slq
