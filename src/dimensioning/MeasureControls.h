#pragma once
// The measures panel of a dimensioning window: each measure's labels and
// size fields, enabled exactly while the measure is ticked, and the sizes
// they hold for the measure table.

#include <armadillo>
#include <array>
#include <functional>
#include <vector>

#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/ReferenceTables.h"
#include "dimensioning/model/WindowRules.h"

class wxCheckListBox;
class wxTextCtrl;
class wxWindow;

namespace slq {

using SizeFieldFlags = std::array<bool, kMeasureSizeFieldCount>;

class MeasureControls {
 public:
  // A label or size field of measure n (1..17), in the order they switch.
  void add(int measureNumber, wxWindow* control);
  // Size field f, in kMeasureSizeCells order; it also switches with its
  // measure.
  void addSizeField(int f, wxTextCtrl* field);

  // Enables or disables every control of measure n; false for a number
  // that is no measure.
  bool switchMeasure(int measureNumber, bool on) const;

  SizeFieldFlags sizeFieldsEnabled() const;
  // Per measure-table row: whether its volume field is enabled.
  RowFlags volumeFieldsEnabled() const;
  // The measure table with the sizes of the fields, read as the window's
  // rules say.
  arma::mat fillTable(const arma::mat& measures, SizeReading reading) const;

 private:
  std::array<std::vector<wxWindow*>, kMeasureCount> m_controls;
  std::array<wxTextCtrl*, kMeasureSizeFieldCount> m_sizeFields{};
};

// Calls `switchMeasure` with the measure number (from `order`) of every
// item of the measure list, in list order, and whether it is ticked.
void followMeasureTicks(const wxCheckListBox* list, const arma::vec& order,
                        const std::function<void(int, bool)>& switchMeasure);

}  // namespace slq
