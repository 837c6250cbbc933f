/*
 * Keeps, for each measure, the labels and size fields that must switch with it, so ticking a
 * measure can enable or disable them all at once. Size fields are also held by index, so their
 * numbers can be read in kMeasureSizeCells order and passed with their enabled flags to
 * fillMeasureSizes. followMeasureTicks maps each list item to its measure number through `order`.
 */
#include "dimensioning/MeasureControls.h"

#include <wx/checklst.h>
#include <wx/textctrl.h>

#include "common/ControlBuilders.h"

namespace slq {

void MeasureControls::add(int measureNumber, wxWindow* control) {
  // Measures count from 1, so measure n uses slot n-1; any other number is dropped without notice.
  if (measureNumber >= 1 && measureNumber <= kMeasureCount)
    m_controls[measureNumber - 1].push_back(control);
}

void MeasureControls::addSizeField(int f, wxTextCtrl* field) {
  if (f < 0 || f >= kMeasureSizeFieldCount) return;
  m_sizeFields[f] = field;
  // Registering the field under its own measure makes switchMeasure enable and disable it with the
  // labels.
  add(kMeasureSizeCells[f].measureNumber, field);
}

bool MeasureControls::switchMeasure(int measureNumber, bool on) const {
  if (measureNumber < 1 || measureNumber > kMeasureCount) return false;
  for (wxWindow* control : m_controls[measureNumber - 1]) control->Enable(on);
  return true;
}

SizeFieldFlags MeasureControls::sizeFieldsEnabled() const {
  SizeFieldFlags enabled{};
  // Every size field must have been added first, because each slot is dereferenced here.
  for (int f = 0; f < kMeasureSizeFieldCount; ++f)
    enabled[f] = m_sizeFields[f]->IsEnabled();
  return enabled;
}

RowFlags MeasureControls::volumeFieldsEnabled() const {
  return slq::volumeFieldsEnabled(sizeFieldsEnabled());
}

arma::mat MeasureControls::fillTable(const arma::mat& measures,
                                     SizeReading reading) const {
  std::array<double, kMeasureSizeFieldCount> values{};
  // Every field is read, enabled or not; the enabled flags travel beside the values.
  for (int f = 0; f < kMeasureSizeFieldCount; ++f)
    values[f] = numberIn(m_sizeFields[f]);
  return fillMeasureSizes(measures, values, sizeFieldsEnabled(), reading);
}

void followMeasureTicks(const wxCheckListBox* list, const arma::vec& order,
                        const std::function<void(int, bool)>& switchMeasure) {
  // The shorter of the list and `order` bounds the loop: with 17 items and a 15-element order,
  // only items 0 to 14 are followed.
  const unsigned items = std::min<unsigned>(
      list->GetCount(), static_cast<unsigned>(order.n_elem));
  for (unsigned i = 0; i < items; ++i)
    switchMeasure(static_cast<int>(order(i)), list->IsChecked(i));
}

}  // namespace slq
