#pragma once
// The dimensioning window's own controls for the driver of both
// dimensioning windows.

#include <wx/textctrl.h>

#include <vector>

#include "dimensioning/Dimenz.h"
#include "gui/DimensioningDriver.h"

namespace slq::test::dimenz {

using namespace slq::test::dimensioning;

// The 22 measure size fields, in measure-table cell order.
inline std::vector<wxTextCtrl*> sizeFields(Dimenz* w) {
  return {w->TextCtrl2,  w->TextCtrl3,  w->TextCtrl4,  w->TextCtrl5,
          w->TextCtrl6,  w->TextCtrl7,  w->TextCtrl8,  w->TextCtrl9,
          w->TextCtrl10, w->TextCtrl11, w->TextCtrl12, w->TextCtrl13,
          w->TextCtrl14, w->TextCtrl15, w->TextCtrl18, w->TextCtrl19,
          w->TextCtrl20, w->TextCtrl21, w->TextCtrl22, w->TextCtrl23,
          w->TextCtrl24, w->TextCtrl25};
}

// The eleven result fields, TextCtrl26..TextCtrl36.
inline std::vector<wxTextCtrl*> resultFields(Dimenz* w) {
  return {w->TextCtrl26, w->TextCtrl27, w->TextCtrl28, w->TextCtrl29,
          w->TextCtrl30, w->TextCtrl31, w->TextCtrl32, w->TextCtrl33,
          w->TextCtrl34, w->TextCtrl35, w->TextCtrl36};
}

// The fields the user types into: the area rows, the measure sizes, the
// total area, the design rainfall and the climate-change percentage.
inline std::vector<wxTextCtrl*> inputFields(Dimenz* w) {
  std::vector<wxTextCtrl*> inputs = areaFields(w);
  for (wxTextCtrl* field : sizeFields(w)) inputs.push_back(field);
  inputs.push_back(w->TextCtrl16);
  inputs.push_back(w->TextCtrl1);
  inputs.push_back(w->TextCtrl17);
  return inputs;
}

// The first field that shows a not-a-number or an infinity, or nullptr;
// an input field holding exactly `typed` is the user's.
inline wxTextCtrl* fieldShowingNonFinite(Dimenz* w, const char* typed = "") {
  return nonFiniteField(w, inputFields(w), typed);
}

// Applies a development type the way the user picks it.
inline void chooseType(Dimenz* w, int developmentType) {
  choose(w->Choice1, developmentType);
}

// The site of the examples: a development type, the total area split over
// rows 1..7, all seven on slope class "1 - 5 %", station "Brno".
inline void fillKeyedSite(Dimenz* w, int developmentType, const char* total) {
  chooseType(w, developmentType);
  type(w->TextCtrl16, total);
  for (int r = 0; r < 7; ++r) slopeChoices(w)[r]->SetSelection(1);
  choose(w->Choice2, 1);
}

}  // namespace slq::test::dimenz
