#pragma once
// The dimensioning window's own controls for the driver of both
// dimensioning windows, and what sets it apart from the second one.

#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "dimensioning/Dimenz.h"
#include "gui/DimensioningDriver.h"

namespace slq::test::dimenz {

using namespace slq::test::dimensioning;

// The controls of each measure, by measure number - 1. The size fields
// stand in measure-table cell order: an area field before a volume field,
// the extensive green roofs before the intensive.
inline const MeasureBlock<Dimenz> kMeasureBlocks[17] = {
    {{&Dimenz::StaticText15, &Dimenz::StaticText16, &Dimenz::StaticText17},
     {&Dimenz::TextCtrl2, &Dimenz::TextCtrl3}},
    {{&Dimenz::StaticText18, &Dimenz::StaticText19, &Dimenz::StaticText20},
     {&Dimenz::TextCtrl4, &Dimenz::TextCtrl5}},
    {{&Dimenz::StaticText21, &Dimenz::StaticText22}, {&Dimenz::TextCtrl6}},
    {{&Dimenz::StaticText23, &Dimenz::StaticText24}, {&Dimenz::TextCtrl7}},
    {{&Dimenz::StaticText25, &Dimenz::StaticText26, &Dimenz::StaticText27},
     {&Dimenz::TextCtrl8, &Dimenz::TextCtrl9}},
    {{&Dimenz::StaticText28, &Dimenz::StaticText29}, {&Dimenz::TextCtrl10}},
    {{&Dimenz::StaticText30, &Dimenz::StaticText31}, {&Dimenz::TextCtrl11}},
    {{&Dimenz::StaticText32, &Dimenz::StaticText33, &Dimenz::StaticText34},
     {&Dimenz::TextCtrl12, &Dimenz::TextCtrl13}},
    {{&Dimenz::StaticText35, &Dimenz::StaticText36}, {&Dimenz::TextCtrl14}},
    {{&Dimenz::StaticText37, &Dimenz::StaticText38}, {&Dimenz::TextCtrl15}},
    {{&Dimenz::StaticText39, &Dimenz::StaticText40}, {&Dimenz::TextCtrl18}},
    {{&Dimenz::StaticText41, &Dimenz::StaticText42}, {&Dimenz::TextCtrl19}},
    {{&Dimenz::StaticText43, &Dimenz::StaticText44, &Dimenz::StaticText45},
     {&Dimenz::TextCtrl20, &Dimenz::TextCtrl21}},
    {{&Dimenz::StaticText46, &Dimenz::StaticText47}, {&Dimenz::TextCtrl22}},
    {{&Dimenz::StaticText48, &Dimenz::StaticText49}, {&Dimenz::TextCtrl23}},
    {{&Dimenz::StaticText50, &Dimenz::StaticText51}, {&Dimenz::TextCtrl24}},
    {{&Dimenz::StaticText52, &Dimenz::StaticText53}, {&Dimenz::TextCtrl25}},
};

// The 22 measure size fields, in measure-table cell order.
inline std::vector<wxTextCtrl*> sizeFields(Dimenz* w) {
  return sizeFieldsOf(w, kMeasureBlocks);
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

// The site of the examples: a development type, the total area split over
// rows 1..7, all seven on slope class "1 - 5 %", station "Brno".
inline void fillKeyedSite(Dimenz* w, int developmentType, const char* total) {
  chooseType(w, developmentType);
  type(w->TextCtrl16, total);
  for (int r = 0; r < 7; ++r) slopeChoices(w)[r]->SetSelection(1);
  choose(w->Choice2, 1);
}

}  // namespace slq::test::dimenz

namespace slq::test::dimensioning {

template <>
struct WindowFacts<Dimenz> {
  static constexpr const char* kName = "Dimenz";
  static Dimenz* open() { return new Dimenz(nullptr, 1); }

  static constexpr const char* kTitle = "";
  static wxSize clientSize() { return {1680, 930}; }
  static wxPoint position() { return {0, 0}; }

  static wxTextCtrl* total(Dimenz* w) { return w->TextCtrl16; }
  static wxButton* clear(Dimenz* w) { return w->Button1; }  // "Vymazat"
  static wxButton* edit(Dimenz* w) { return w->Button2; }   // "Editovat"
  static wxScrolledWindow* rowPanel(Dimenz* w) { return w->ScrolledWindow2; }
  static wxChoice* station(Dimenz* w) { return w->Choice2; }
  static wxTextCtrl* percent(Dimenz* w) { return w->TextCtrl17; }
  static wxStaticText* percentSign(Dimenz* w) { return w->StaticText11; }
  static constexpr const char* kClimateCaption = "Zahrnout klimatickou změnu";

  // The 15-minute design depth as the window shows it, and what it shows
  // before a station is chosen.
  static std::string designDepth(Dimenz* w) { return textOf(w->TextCtrl1); }
  static constexpr const char* kNoDepth = "---";

  // The title, labels and size fields of measure n (1..17).
  static std::vector<wxWindow*> measureControls(Dimenz* w, int n) {
    return controlsOf(w, dimenz::kMeasureBlocks[n - 1]);
  }

  // "Plánované prvky HDV" and "Náhrada plochy" above the two lists.
  static std::vector<wxStaticText*> measureHeadings(Dimenz* w) {
    return {w->StaticText12, w->StaticText13};
  }

  // What the hand-over from the measure selection runs: the development
  // type the choice shows is applied.
  static void applyType(Dimenz* w) { w->nastav_def_ketegorie(); }
  // What a calculation does first: row 5 takes up what the rounding of the
  // split left over.
  static void correctSplit(Dimenz* w) { w->kontrola_rozpocti_plochu(); }

  static constexpr bool kEditEnabledAtStart = false;
  static constexpr bool kClearShowsCustom = false;  // the type stays chosen
  static constexpr bool kSplitShowsBoxes = false;
  static constexpr bool kCorrectsSplit = true;
  static constexpr bool kUntickedSizesCount = false;
  static constexpr bool kSwitchReportsStrayNumbers = true;
  static constexpr double kRetentionRowFactor = 1.4;
};

}  // namespace slq::test::dimensioning
