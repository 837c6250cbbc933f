#pragma once
// The climate-change increase of a dimensioning window: a check box that
// needs a chosen rain station, and a percentage field with its "%" label,
// shown exactly while the increase is ticked. Every change of the
// percentage starts again from the plain rainfall, so increases never
// compound.

#include <functional>

#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/WindowRules.h"

class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

namespace slq {

struct PercentInForce {
  ClimatePercent kind;
  float factor;  // 1 + p / 100 when it applies, else 1
};

struct ClimateControls {
  wxChoice* station = nullptr;
  wxCheckBox* box = nullptr;
  wxTextCtrl* percent = nullptr;
  wxStaticText* sign = nullptr;

  // The check box's event. Without a chosen station it only asks for one.
  // Ticked, `beforeShowing` runs, the percentage shows and gets "15", whose
  // text event raises the rainfall; unticked, the percentage hides and
  // `plain` shows the rainfall without increase.
  void followTick(const std::function<void()>& beforeShowing,
                  const std::function<void()>& plain) const;
  // After a station choice: no increase, the percentage hidden.
  void dropIncrease() const;
  // The percentage in the field, by the window's range, and its factor. One
  // out of range is refused with `outOfRange` and replaced by `fallback`,
  // which runs the field's text event again.
  PercentInForce readPercent(const WindowRules& rules, const char* outOfRange,
                             const char* fallback) const;
};

}  // namespace slq
