/*
 * Collects a dimensioning window's state into a CalculationInput, runs runCalculation, shows its
 * texts and warnings, and copies the placement results back into the window. showRun sets the
 * order of display: an input problem shows one box and stops; a total mismatch only warns; the
 * results without measures come next, then the placement warnings and the KMZI with measures. A
 * missing rainfall depth stops the run before the costs, the volumes and the flows with measures
 * are written.
 */
#include "dimensioning/ResultDisplay.h"

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "common/ControlBuilders.h"
#include "common/MessageBoxes.h"
#include "common/Text.h"

namespace slq {

namespace {

// A depth of the rainfall grid that is not above 0, found after the KMZI
// with measures was shown.
const char* const kMissingDepthsMessage =
    u8"Vyplntě místně platná srážková data do tabulky 'Návrhové úhrny "
    u8"srážek'.";

void showText(wxTextCtrl* field, const std::string& text) {
  field->SetValue(utf8(text));
}

// Peak and specific runoff; the volume comes later in the run.
void showFlows(const ResultPanelFields& fields, const ResultTexts& texts) {
  showText(fields.peak, texts.peak);
  showText(fields.specific, texts.specific);
}

void showKmzi(const ResultPanelFields& fields, const ResultTexts& texts) {
  // The rating is applied before the number, and a rating whose `write` flag is false leaves both
  // fields untouched.
  showRating(fields.kmzi, fields.rating, texts.rating);
  showText(fields.kmzi, texts.kmzi);
}

}  // namespace

// Appends without clearing, so `input` should be fresh. There is one flag per measure item in list
// order, but only the text of ticked surfaces, and every one of the kAreaRowCount surface names,
// even empty ones.
void readTicks(CalculationInput& input, const wxCheckListBox* measures,
               const wxCheckListBox* surfaces,
               const wxString (&surfaceNames)[kAreaRowCount]) {
  for (unsigned i = 0; i < measures->GetCount(); ++i)
    input.tickedMeasures.push_back(measures->IsChecked(i));
  for (unsigned i = 0; i < surfaces->GetCount(); ++i)
    if (surfaces->IsChecked(i))
      input.tickedSurfaceTexts.push_back(bytesOf(surfaces->GetString(i)));
  for (const wxString& name : surfaceNames)
    input.surfaceNames.push_back(bytesOf(name));
}

CalculationInput calculationInput(const DimensioningMembers& window,
                                  const SiteControls& site,
                                  const wxChoice* station, double rainfall,
                                  const RowFlags& volumeEnabled) {
  CalculationInput input;
  input.totalArea = window.totalArea;
  // Both the stored total and the number now in the total field are passed, the latter read as it
  // stands when the run starts.
  input.totalAreaNow = numberIn(site.total);
  input.areas = window.areas;
  input.roofArea = window.roofArea;
  input.measures = window.measures;
  input.prices = window.prices;
  input.limits = window.kmziLimits;
  input.developmentSelection = site.developmentType->GetSelection();
  // The limits column is read only off the custom type.
  input.limitsColumn = input.developmentSelection == kCustomDevelopmentType
                           ? -1
                           : window.typeInForce;
  input.station = station->GetSelection();
  input.rainfall = rainfall;
  input.volumeEnabled = volumeEnabled;
  readTicks(input, window.measureList, site.replaceable, window.surfaceNames);
  return input;
}

// UnusableTables and None have no message and yield nullptr, so callers must check the result
// before showing it.
const char* problemMessage(InputProblem problem) {
  switch (problem) {
    case InputProblem::IncompleteRow:
      return u8"Nekompletní zadání!\n\n V některém řádku zadání není zvolena "
             u8"\"Kategorie\" plochy nebo její \"Sklon\".";
    case InputProblem::NoStation:
      return u8"Nekompletní zadání!\n\n Vyberte nejbližší srážkoměrnou "
             u8"stanici.";
    case InputProblem::NoRainfall:
      return u8"Vyplňte místně platná srážková data do pole 'Návrhové úhrny "
             u8"srážek'.";
    case InputProblem::NoArea:
      return u8"Nekompletní zadání!\n\n Není zadána žádná plocha území.";
    case InputProblem::TotalMismatch:
      return u8"Problém v zadání!\n\n Celková plocha území se liší od součtu "
             u8"dílčích ploch.";
    case InputProblem::UnusableTables:
    case InputProblem::None:
      break;
  }
  return nullptr;
}

void showPlacementWarnings(const CalculationResult& result) {
  if (result.areaInsufficient)
    showErrorBox(u8"Pro realizaci HDV není dostatečná plocha.");
  if (result.roofsInsufficient)
    showErrorBox(u8"Pro zealizaci HDV není dostatek střešních ploch.");
}

void showRating(wxTextCtrl* kmziField, wxTextCtrl* ratingField,
                const RatingOutput& rating) {
  // A null rating field is allowed: only the KMZI field is recoloured then.
  if (!rating.write) return;
  kmziField->SetBackgroundColour(colourOf(rating.look.kmziField));
  kmziField->Refresh();
  if (!ratingField) return;
  ratingField->SetBackgroundColour(colourOf(rating.look.ratingField));
  ratingField->SetValue(utf8(rating.look.word));
  ratingField->Refresh();
}

void showCosts(const CostTexts& costs, const CostFields& fields) {
  showText(fields.minimum, costs.minimum);
  showText(fields.maximum, costs.maximum);
  showText(fields.average, costs.average);
}

void showCostEstimate(const arma::mat& measures, const arma::mat& prices,
                      const CostFields& fields) {
  // When investmentCosts gives no estimate, a default CostEstimate is shown in its place.
  showCosts(
      costTexts(investmentCosts(measures, prices).value_or(CostEstimate{})),
      fields);
}

void showRun(const CalculationResult& result, const WindowRules& rules,
             const ResultFields& fields) {
  // Any input problem shows at most one box and leaves every result field with its earlier text.
  if (result.problem != InputProblem::None) {
    if (const char* message = problemMessage(result.problem))
      showErrorBox(message);
    return;
  }
  const RunTexts texts = resultTexts(result, rules);
  // A mismatch between the total and the summed rows is only a warning; the results are still
  // shown.
  if (result.totalMismatch)
    showErrorBox(problemMessage(InputProblem::TotalMismatch));
  showFlows(fields.without, texts.without);
  showKmzi(fields.without, texts.without);
  showPlacementWarnings(result);
  showKmzi(fields.with, texts.with);
  // Stopping here leaves the costs, both volumes and the flows with measures showing whatever a
  // previous run wrote.
  if (result.rainfallMissing) {
    showErrorBox(kMissingDepthsMessage);
    return;
  }
  showCosts(texts.costs, fields.costs);
  showText(fields.without.volume, texts.without.volume);
  showFlows(fields.with, texts.with);
  showText(fields.with.volume, texts.with.volume);
}

void runAndShow(const DimensioningMembers& window,
                const CalculationInput& input, const WindowRules& rules,
                const ResultFields& fields) {
  const CalculationResult result = runCalculation(input, rules);
  showRun(result, rules, fields);
  // Zeroed before the problem check, so a failed run leaves reducedArea at 0 while the other
  // copied members keep their values from the last good run.
  window.reducedArea = 0;
  if (result.problem != InputProblem::None) return;
  window.reducedAreaWithout = result.peakWithout.reducedArea;
  window.measureRows = result.placement.measureRows;
  window.matchedSurfaces = result.placement.matchedSurfaces;
  window.areasWithMeasures = result.placement.areasWithMeasures;
  window.reducedArea = result.lastReducedArea;
}

}  // namespace slq
