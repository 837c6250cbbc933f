#pragma once
// What both dimensioning windows do around a calculation run: read the
// ticks of their lists into its input, and show its messages, results and
// ratings.

#include <wx/choice.h>
#include <wx/string.h>

#include "common/ControlBuilders.h"
#include "dimensioning/model/DimensioningRun.h"
#include "dimensioning/model/ResultTexts.h"

class wxCheckListBox;
class wxTextCtrl;

namespace slq {

// The ticks of the measure list, the texts of the ticked replaceable
// surfaces and the names by row (Nahrady).
void readTicks(CalculationInput& input, const wxCheckListBox* measures,
               const wxCheckListBox* surfaces,
               const wxString (&surfaceNames)[kAreaRowCount]);

// The input of a run from a window's members, which both windows name
// alike, once the window has read its area matrix and measure sizes; the
// window gives its total-area field, its station choice and the design
// rainfall.
template <typename Window>
CalculationInput calculationInput(const Window& w, const wxTextCtrl* total,
                                  const wxChoice* station, double rainfall,
                                  const RowFlags& volumeEnabled) {
  CalculationInput input;
  input.totalArea = w.celkova_plocha;
  input.totalAreaNow = numberIn(total);
  input.areas = w.mat_Ared;
  input.roofArea = w.dostupna_plocha_strechy;
  input.measures = w.mat_HDV;
  input.prices = w.mat_ceny;
  input.limits = w.LimKMZI;
  input.developmentSelection = w.Choice1->GetSelection();
  // The limits column is read only off the custom type.
  input.limitsColumn = input.developmentSelection == kCustomDevelopmentType
                           ? -1
                           : w.Nahr_Ploch;
  input.station = station->GetSelection();
  input.rainfall = rainfall;
  input.volumeEnabled = volumeEnabled;
  readTicks(input, w.CheckListBox1, w.CheckListBox2, w.Nahrady);
  return input;
}

// The message of a failed check; none for a problem no window can cause.
const char* problemMessage(InputProblem problem);

// The placement's warnings, in their order.
void showPlacementWarnings(const CalculationResult& result);

// Background of the KMZI field, then of the rating field with its word. A
// window that shows the rating as a colour only has no rating field.
void showRating(wxTextCtrl* kmziField, wxTextCtrl* ratingField,
                const RatingOutput& rating);

// The result fields of one panel; `rating` is null in a window that shows
// the rating as the KMZI field's colour only.
struct ResultPanelFields {
  wxTextCtrl* peak;
  wxTextCtrl* specific;
  wxTextCtrl* volume;
  wxTextCtrl* kmzi;
  wxTextCtrl* rating;
};

struct CostFields {
  wxTextCtrl* minimum;
  wxTextCtrl* maximum;
  wxTextCtrl* average;
};

struct ResultFields {
  ResultPanelFields without;  // results without measures
  ResultPanelFields with;     // results with measures
  CostFields costs;
};

void showCosts(const CostTexts& costs, const CostFields& fields);

// The cost estimate of a measure table (every row, ticked or not) with its
// prices, grouped into the cost fields.
void showCostEstimate(const arma::mat& measures, const arma::mat& prices,
                      const CostFields& fields);

// Shows a run in its order (DimensioningRun.h): the message of a failed
// check, or the results with the warnings and the message of a missing
// rainfall depth at their places. A field is written only when the run
// reaches it, so a stopped run leaves the rest as the window cleared them.
void showRun(const CalculationResult& result, const WindowRules& rules,
             const ResultFields& fields);

// Runs the calculation of a window by its rules, shows the run, and keeps
// the working members it leaves, which both windows name alike: the reduced
// areas and the matrices of the placement.
template <typename Window>
void runAndShow(Window& w, const CalculationInput& input,
                const WindowRules& rules, const ResultFields& fields) {
  const CalculationResult result = runCalculation(input, rules);
  showRun(result, rules, fields);
  w.Ared = 0;
  if (result.problem != InputProblem::None) return;
  w.Ared_bezHDV = result.peakWithout.reducedArea;
  w.submat_HDV = result.placement.measureRows;
  w.submat_Nahrady = result.placement.matchedSurfaces;
  w.mat_Ared_HDV = result.placement.areasWithMeasures;
  w.Ared = result.lastReducedArea;
}

}  // namespace slq
