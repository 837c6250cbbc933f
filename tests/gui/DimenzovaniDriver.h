#pragma once
// The second dimensioning window's own controls for the driver of both
// dimensioning windows, what sets it apart from the first one, and the
// user's edit of a rainfall-grid cell.

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "dimensioning/Dimenzovani.h"
#include "gui/DimensioningDriver.h"

namespace slq::test::dimenzovani {

using namespace slq::test::dimensioning;

// The controls of each measure, by measure number - 1. The size fields
// stand in measure-table cell order: an area field before a volume field,
// the extensive green roofs before the intensive.
inline const MeasureBlock<Dimenzovani> kMeasureBlocks[17] = {
    {{&Dimenzovani::StaticText2, &Dimenzovani::StaticText3,
      &Dimenzovani::StaticText5},
     {&Dimenzovani::TextCtrl2, &Dimenzovani::TextCtrl3}},
    {{&Dimenzovani::StaticText7, &Dimenzovani::StaticText8,
      &Dimenzovani::StaticText22},
     {&Dimenzovani::TextCtrl4, &Dimenzovani::TextCtrl5}},
    {{&Dimenzovani::StaticText26, &Dimenzovani::StaticText27},
     {&Dimenzovani::TextCtrl6}},
    {{&Dimenzovani::StaticText29, &Dimenzovani::StaticText30},
     {&Dimenzovani::TextCtrl8}},
    {{&Dimenzovani::StaticText31, &Dimenzovani::StaticText32,
      &Dimenzovani::StaticText28},
     {&Dimenzovani::TextCtrl9, &Dimenzovani::TextCtrl7}},
    {{&Dimenzovani::StaticText33, &Dimenzovani::StaticText34},
     {&Dimenzovani::TextCtrl16}},
    {{&Dimenzovani::StaticText35, &Dimenzovani::StaticText36},
     {&Dimenzovani::TextCtrl17}},
    {{&Dimenzovani::StaticText37, &Dimenzovani::StaticText38,
      &Dimenzovani::StaticText68},
     {&Dimenzovani::TextCtrl18, &Dimenzovani::TextCtrl36}},
    {{&Dimenzovani::StaticText39, &Dimenzovani::StaticText40},
     {&Dimenzovani::TextCtrl19}},
    {{&Dimenzovani::StaticText41, &Dimenzovani::StaticText42},
     {&Dimenzovani::TextCtrl20}},
    {{&Dimenzovani::StaticText44, &Dimenzovani::StaticText45},
     {&Dimenzovani::TextCtrl22}},
    {{&Dimenzovani::StaticText46, &Dimenzovani::StaticText47},
     {&Dimenzovani::TextCtrl23}},
    {{&Dimenzovani::StaticText48, &Dimenzovani::StaticText49,
      &Dimenzovani::StaticText69},
     {&Dimenzovani::TextCtrl24, &Dimenzovani::TextCtrl35}},
    {{&Dimenzovani::StaticText50, &Dimenzovani::StaticText51},
     {&Dimenzovani::TextCtrl25}},
    {{&Dimenzovani::StaticText52, &Dimenzovani::StaticText53},
     {&Dimenzovani::TextCtrl26}},
    {{&Dimenzovani::StaticText54, &Dimenzovani::StaticText55},
     {&Dimenzovani::TextCtrl27}},
    {{&Dimenzovani::StaticText56, &Dimenzovani::StaticText57},
     {&Dimenzovani::TextCtrl28}},
};

// The 22 measure size fields, in measure-table cell order.
inline std::vector<wxTextCtrl*> sizeFields(Dimenzovani* w) {
  return sizeFieldsOf(w, kMeasureBlocks);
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

// Choice items of the site below.
constexpr int kBrno = 1;
constexpr int kPaved = 1;   // "Komunikace - zpevněné", runoff 0.7/0.8/0.9
constexpr int kLawn = 6;    // "Zeleň - trávníky", 0.05/0.1/0.15, green 1.1
constexpr int kWater = 10;  // "Vodní plochy", runoff 0, green 2

// "Vlastní" with 1000 m² of paved roads, 2000 m² of lawn and 3000 m² of
// water, all "< 1 %", at "Brno".
inline Dimenzovani* customSite() {
  auto* w = new Dimenzovani(nullptr, 1);
  const char* const areas[] = {"1000", "2000", "3000"};
  const int categories[] = {kPaved, kLawn, kWater};
  for (int r = 0; r < 3; ++r) {
    type(areaFields(w)[r], areas[r]);
    choose(categoryChoices(w)[r], categories[r]);
    slopeChoices(w)[r]->SetSelection(0);
  }
  choose(w->Choice3, kBrno);
  return w;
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

namespace slq::test::dimensioning {

template <>
struct WindowFacts<Dimenzovani> {
  static constexpr const char* kName = "Dimenzovani";
  static Dimenzovani* open() { return new Dimenzovani(nullptr, 1); }

  static constexpr const char* kTitle = "Dimenzování opatření HDV";
  static wxSize clientSize() { return {1650, 900}; }
  static wxPoint position() { return {20, 20}; }

  static wxTextCtrl* total(Dimenzovani* w) { return w->TextCtrl1; }
  static wxButton* clear(Dimenzovani* w) { return w->Button11; }  // "Vymazat"
  static wxButton* edit(Dimenzovani* w) { return w->Button9; }    // "Editovat"
  static wxScrolledWindow* rowPanel(Dimenzovani* w) {
    return w->ScrolledWindow1;
  }
  static wxChoice* station(Dimenzovani* w) { return w->Choice3; }
  static wxTextCtrl* percent(Dimenzovani* w) { return w->TextCtrl32; }
  static wxStaticText* percentSign(Dimenzovani* w) { return w->StaticText58; }
  static constexpr const char* kClimateCaption = "Zahrnout klimatickou změnu:";

  // The 15-minute design depth as the window shows it, and what it shows
  // before a station is chosen.
  static std::string designDepth(Dimenzovani* w) {
    return w->Grid2->GetCellValue(0, 3).utf8_string();
  }
  static constexpr const char* kNoDepth = "";

  // The title, labels and size fields of measure n (1..17).
  static std::vector<wxWindow*> measureControls(Dimenzovani* w, int n) {
    return controlsOf(w, dimenzovani::kMeasureBlocks[n - 1]);
  }

  // "Plánované prvky HDV" and "Náhrada plochy" above the two lists.
  static std::vector<wxStaticText*> measureHeadings(Dimenzovani* w) {
    return {w->StaticText59, w->StaticText19};
  }

  // What the hand-over from the measure selection runs: the development
  // type the choice shows is applied.
  static void applyType(Dimenzovani* w) { w->nastav(); }

  static constexpr bool kEditEnabledAtStart = true;
  static constexpr bool kClearShowsCustom = true;  // "Vlastní" is shown
  static constexpr bool kSplitShowsBoxes = true;
  static constexpr bool kCorrectsSplit = false;
  static constexpr bool kUntickedSizesCount = true;
  static constexpr bool kSwitchReportsStrayNumbers = false;
  static constexpr double kRetentionRowFactor = 0.8;
};

}  // namespace slq::test::dimensioning
