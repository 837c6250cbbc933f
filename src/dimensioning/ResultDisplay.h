#pragma once
// What both dimensioning windows do around a calculation run: read the
// ticks of their lists into its input, and show its messages, results and
// ratings.

#include <wx/string.h>

#include "dimensioning/DimensioningMembers.h"
#include "dimensioning/SiteControls.h"
#include "dimensioning/model/DimensioningRun.h"
#include "dimensioning/model/ResultTexts.h"

class wxCheckListBox;
class wxChoice;
class wxTextCtrl;

namespace slq {

// The ticks of the measure list, the texts of the ticked replaceable
// surfaces and the names by row (Nahrady).
void readTicks(CalculationInput& input, const wxCheckListBox* measures,
               const wxCheckListBox* surfaces,
               const wxString (&surfaceNames)[kAreaRowCount]);

// The input of a run from a window's members, once the window has read its
// area matrix and measure sizes, and from its site controls; the window
// gives its station choice and the design rainfall.
CalculationInput calculationInput(const DimensioningMembers& window,
                                  const SiteControls& site,
                                  const wxChoice* station, double rainfall,
                                  const RowFlags& volumeEnabled);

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
// in the window's members what it leaves: the reduced areas and the
// matrices of the placement.
void runAndShow(const DimensioningMembers& window,
                const CalculationInput& input, const WindowRules& rules,
                const ResultFields& fields);

}  // namespace slq
