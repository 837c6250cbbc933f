#pragma once
// The second dimensioning window's own controls for the driver of both
// dimensioning windows, and the user's edit of a rainfall-grid cell.

#include <wx/grid.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "dimensioning/Dimenzovani.h"
#include "gui/DimensioningDriver.h"

namespace slq::test::dimenzovani {

using namespace slq::test::dimensioning;

// The 22 measure size fields, in measure-table cell order.
inline std::vector<wxTextCtrl*> sizeFields(Dimenzovani* w) {
  return {w->TextCtrl2,  w->TextCtrl3,  w->TextCtrl4,  w->TextCtrl5,
          w->TextCtrl6,  w->TextCtrl8,  w->TextCtrl9,  w->TextCtrl7,
          w->TextCtrl16, w->TextCtrl17, w->TextCtrl18, w->TextCtrl36,
          w->TextCtrl19, w->TextCtrl20, w->TextCtrl22, w->TextCtrl23,
          w->TextCtrl24, w->TextCtrl35, w->TextCtrl25, w->TextCtrl26,
          w->TextCtrl27, w->TextCtrl28};
}

// The eleven result fields.
inline std::vector<wxTextCtrl*> resultFields(Dimenzovani* w) {
  return {w->TextCtrl10, w->TextCtrl11, w->TextCtrl12, w->TextCtrl13,
          w->TextCtrl14, w->TextCtrl21, w->TextCtrl29, w->TextCtrl31,
          w->TextCtrl30, w->TextCtrl34, w->TextCtrl33};
}

// The fields the user types into: the area rows, the measure sizes, the
// total area, the climate-change percentage and the editor of a grid cell.
inline std::vector<wxTextCtrl*> inputFields(Dimenzovani* w) {
  std::vector<wxTextCtrl*> inputs = allTextFields(w->Grid2);
  for (wxTextCtrl* field : areaFields(w)) inputs.push_back(field);
  for (wxTextCtrl* field : sizeFields(w)) inputs.push_back(field);
  inputs.push_back(w->TextCtrl1);
  inputs.push_back(w->TextCtrl32);
  return inputs;
}

// The first field that shows a not-a-number or an infinity, or nullptr;
// an input field holding exactly `typed` is the user's.
inline wxTextCtrl* fieldShowingNonFinite(Dimenzovani* w,
                                         const char* typed = "") {
  return nonFiniteField(w, inputFields(w), typed);
}

inline void chooseType(Dimenzovani* w, int developmentType) {
  choose(w->Choice1, developmentType);
}

// Grid columns of the 17 rain durations.
inline std::vector<int> depthColumns() {
  return {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18};
}

// The texts of the 17 depth cells.
inline std::vector<std::string> depths(Dimenzovani* w) {
  std::vector<std::string> texts;
  for (int column : depthColumns())
    texts.push_back(w->Grid2->GetCellValue(0, column).utf8_string());
  return texts;
}

// A user's edit of a cell: the editor opens on it, takes the text and
// closes, which sends one changed event.
inline void editCell(wxGrid* grid, int column, const char* text) {
  grid->SetGridCursor(0, column);
  grid->EnableCellEditControl();
  wxGridCellEditor* cellEditor = grid->GetCellEditor(0, column);
  if (auto* editor = dynamic_cast<wxTextCtrl*>(cellEditor->GetControl()))
    editor->SetValue(wxString::FromUTF8(text));
  cellEditor->DecRef();
  grid->DisableCellEditControl();
}

}  // namespace slq::test::dimenzovani
