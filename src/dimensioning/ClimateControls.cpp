/*
 * Drives the climate-increase controls. followTick answers the check box, dropIncrease resets
 * everything after a station choice, and readPercent turns the percentage into a factor. The
 * caller decides what happens to the rainfall field, through the two callbacks and the returned
 * factor.
 */
#include "dimensioning/ClimateControls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ControlBuilders.h"
#include "common/MessageBoxes.h"

namespace slq {

void ClimateControls::followTick(const std::function<void()>& beforeShowing,
                                 const std::function<void()>& plain) const {
  // Without a station the method returns at once, so the box keeps the state the click gave it and
  // nothing is shown or hidden.
  if (station->GetSelection() == wxNOT_FOUND) {
    showErrorBox(u8"Zvolte nejbližší srážkoměrnou stanici.");
    return;
  }
  if (box->IsChecked()) {
    beforeShowing();
    percent->Show();
    sign->Show();
    // SetValue raises the field's text event. The raised rainfall is therefore written by that
    // handler, after beforeShowing has saved the plain value.
    percent->SetValue("15");
  } else {
    percent->Hide();
    sign->Hide();
    plain();
  }
}

void ClimateControls::dropIncrease() const {
  box->SetValue(false);
  percent->Hide();
  sign->Hide();
}

PercentInForce ClimateControls::readPercent(const WindowRules& rules,
                                            const char* outOfRange,
                                            const char* fallback) const {
  const float value = singleIn(percent);
  const ClimatePercent kind = classifyClimatePercent(value, rules.climate);
  if (kind == ClimatePercent::OutOfRange) {
    showErrorBox(outOfRange);
    percent->SetValue(fallback);
  }
  // Only Apply gets a factor from the rules, so 15 gives 1.15. None and OutOfRange both keep 1,
  // and the returned kind tells the caller which case it was.
  return {kind, kind == ClimatePercent::Apply ? climateFactor(value, rules.climateFactor)
                                           : 1.0f};
}

}  // namespace slq
