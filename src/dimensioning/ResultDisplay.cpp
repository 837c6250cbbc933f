#include "dimensioning/ResultDisplay.h"

#include <wx/checklst.h>
#include <wx/textctrl.h>

#include "common/MessageBoxes.h"
#include "common/Text.h"
#include "dimensioning/ControlBuilders.h"

namespace slq {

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
  if (!rating.write) return;
  kmziField->SetBackgroundColour(colourOf(rating.look.kmziField));
  kmziField->Refresh();
  if (!ratingField) return;
  ratingField->SetBackgroundColour(colourOf(rating.look.ratingField));
  ratingField->SetValue(utf8(rating.look.word));
  ratingField->Refresh();
}

}  // namespace slq
