#pragma once
// Drives a dimensioning window through its controls the way a user does:
// a choice or a tick delivers its event, a typed text arrives through
// SetValue (one text event, as typing a whole text at once would). Both
// dimensioning windows name their area rows alike, so the helpers for the
// rows take either window; WindowFacts holds what the two do differently.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/colour.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/Text.h"

namespace slq::test::dimensioning {

// Boxes of a calculation that both windows show, texts as the windows
// write them.
inline const char* const kIncompleteRow =
    "Nekompletní zadání!\n\n V některém řádku zadání není zvolena "
    "\"Kategorie\" plochy nebo její \"Sklon\".";
inline const char* const kNoStation =
    "Nekompletní zadání!\n\n Vyberte nejbližší srážkoměrnou stanici.";
inline const char* const kNoArea =
    "Nekompletní zadání!\n\n Není zadána žádná plocha území.";
inline const char* const kMismatch =
    "Problém v zadání!\n\n Celková plocha území se liší od součtu dílčích "
    "ploch.";
inline const char* const kNoSurface =
    "Pro realizaci HDV není dostatečná plocha.";
inline const char* const kNoRoofs =
    "Pro zealizaci HDV není dostatek střešních ploch.";
// A missing local rainfall: the first window's design-depth field, the
// second window's grid of depths.
inline const char* const kNoRainfall =
    "Vyplňte místně platná srážková data do pole 'Návrhové úhrny srážek'.";
inline const char* const kMissingDepths =
    "Vyplntě místně platná srážková data do tabulky 'Návrhové úhrny "
    "srážek'.";

// Background of a KMZI field by its rating, and without a rating.
inline const wxColour kInsufficient(255, 0, 0);
inline const wxColour kBasic(245, 220, 120);
inline const wxColour kVeryGood(200, 245, 200);
inline const wxColour kExcellent(0, 255, 0);
inline const wxColour kWhite(255, 255, 255);

// Items of the measure list (measure number - 1).
constexpr int kDryBasin = 0;
constexpr int kRetentionTank = 1;
constexpr int kUndergroundTank = 2;
constexpr int kRainGarden = 3;
constexpr int kGreenRoofs = 4;
constexpr int kAreaInfiltration = 5;
constexpr int kStorageTank = 11;
constexpr int kWaterFeatures = 16;

// Answers an error or check box with OK and keeps its text; used with
// Optional() where a step may or may not show a box.
class RecordMessage : public wxExpectModalBase<wxMessageDialog, RecordMessage> {
 public:
  explicit RecordMessage(std::vector<std::string>* shown) : m_shown(shown) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    m_shown->push_back(dialog->GetMessage().utf8_string());
    // Every error, warning and check box has the toolkit's caption.
    EXPECT_EQ(dialog->GetCaption(), wxMessageBoxCaptionStr)
        << m_shown->back();
    return wxID_OK;
  }

 private:
  std::vector<std::string>* m_shown;
};

// Runs `step`, answers each error or check box it shows (up to eight) with
// OK, and gives their texts in order.
inline std::vector<std::string> boxesOf(const std::function<void()>& step) {
  std::vector<std::string> shown;
  wxTEST_DIALOG(
      step(), RecordMessage(&shown).Optional(),
      RecordMessage(&shown).Optional(), RecordMessage(&shown).Optional(),
      RecordMessage(&shown).Optional(), RecordMessage(&shown).Optional(),
      RecordMessage(&shown).Optional(), RecordMessage(&shown).Optional(),
      RecordMessage(&shown).Optional());
  return shown;
}

// What sets the two dimensioning windows apart, and their controls that
// the shared tests use under different names; each window's driver
// specialises it.
template <typename Window>
struct WindowFacts;

// The title, field labels and size fields of a measure in panel 3, which
// the measure field switch enables together.
template <typename Window>
struct MeasureBlock {
  std::vector<wxStaticText* Window::*> labels;
  std::vector<wxTextCtrl* Window::*> fields;
};

template <typename Window>
std::vector<wxWindow*> controlsOf(Window* w,
                                  const MeasureBlock<Window>& block) {
  std::vector<wxWindow*> controls;
  for (auto label : block.labels) controls.push_back(w->*label);
  for (auto field : block.fields) controls.push_back(w->*field);
  return controls;
}

// The size fields of every block, in block order.
template <typename Window, std::size_t Count>
std::vector<wxTextCtrl*> sizeFieldsOf(
    Window* w, const MeasureBlock<Window> (&blocks)[Count]) {
  std::vector<wxTextCtrl*> fields;
  for (const MeasureBlock<Window>& block : blocks)
    for (auto field : block.fields) fields.push_back(w->*field);
  return fields;
}

inline std::string textOf(const wxTextCtrl* field) {
  return field->GetValue().utf8_string();
}

inline void type(wxTextCtrl* field, const char* text) {
  field->SetValue(wxString::FromUTF8(text));
}

// Types `text` one character at a time, as a keyboard does.
inline void typeKeys(wxTextCtrl* field, const std::string& text) {
  field->SetValue(wxString());
  for (std::size_t n = 1; n <= text.size(); ++n)
    field->SetValue(wxString::FromUTF8(text.substr(0, n)));
}

inline void choose(wxChoice* choice, int item) {
  choice->SetSelection(item);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(item);
  if (item >= 0) event.SetString(choice->GetString(item));
  choice->ProcessWindowEvent(event);
}

// Applies a development type the way the user picks it.
template <typename Window>
void chooseType(Window* w, int developmentType) {
  choose(w->Choice1, developmentType);
}

inline void click(wxButton* button) {
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  button->ProcessWindowEvent(event);
}

inline void setTick(wxCheckBox* box, bool ticked) {
  box->SetValue(ticked);
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(ticked ? 1 : 0);
  box->ProcessWindowEvent(event);
}

inline void setTick(wxCheckListBox* list, int item, bool ticked) {
  list->Check(item, ticked);
  wxCommandEvent event(wxEVT_CHECKLISTBOX, list->GetId());
  event.SetEventObject(list);
  event.SetInt(item);
  list->ProcessWindowEvent(event);
}

inline void menu(wxFrame* window, wxMenuItem* item) {
  wxCommandEvent event(wxEVT_MENU, item->GetId());
  event.SetEventObject(window);
  window->ProcessWindowEvent(event);
}

inline std::vector<std::string> itemsOf(const wxCheckListBox* list) {
  std::vector<std::string> items;
  for (unsigned i = 0; i < list->GetCount(); ++i)
    items.push_back(list->GetString(i).utf8_string());
  return items;
}

// The categories a development type puts in rows 1..7.
inline constexpr int kPresetCategories[7] = {0, 1, 9, 8, 6, 10, 3};
// The replaceable surfaces that those categories offer (rows 2..7).
inline const std::vector<std::string> kPresetSurfaces = {
    "Komunikace - zpevněné",
    "Zeleň - zapojené stromy",
    "Zeleň - smíšená, zahrady, uliční zeleň",
    "Zeleň - trávníky",
    "Vodní plochy",
    "Komunikace - nezpevněné"};

// Ticks a measure if it is not ticked yet and types a size into a field.
template <typename Window>
void plan(Window* w, int item, wxTextCtrl* field, const char* size) {
  if (!w->CheckListBox1->IsChecked(item)) setTick(w->CheckListBox1, item, true);
  type(field, size);
}

template <typename Window>
std::vector<wxTextCtrl*> areaFields(Window* w) {
  return {w->Plocha_1,  w->Plocha_2,  w->Plocha_3,  w->Plocha_4,  w->Plocha_5,
          w->Plocha_6,  w->Plocha_7,  w->Plocha_8,  w->Plocha_9,  w->Plocha_10,
          w->Plocha_11, w->Plocha_12, w->Plocha_13, w->Plocha_14, w->Plocha_15};
}

template <typename Window>
std::vector<wxChoice*> categoryChoices(Window* w) {
  return {w->Kategorie_1,  w->Kategorie_2,  w->Kategorie_3,  w->Kategorie_4,
          w->Kategorie_5,  w->Kategorie_6,  w->Kategorie_7,  w->Kategorie_8,
          w->Kategorie_9,  w->Kategorie_10, w->Kategorie_11, w->Kategorie_12,
          w->Kategorie_13, w->Kategorie_14, w->Kategorie_15};
}

template <typename Window>
std::vector<wxChoice*> slopeChoices(Window* w) {
  return {w->Sklon_1,  w->Sklon_2,  w->Sklon_3,  w->Sklon_4,  w->Sklon_5,
          w->Sklon_6,  w->Sklon_7,  w->Sklon_8,  w->Sklon_9,  w->Sklon_10,
          w->Sklon_11, w->Sklon_12, w->Sklon_13, w->Sklon_14, w->Sklon_15};
}

// The texts of rows 1..7, over which a development type splits the total.
template <typename Window>
std::vector<std::string> presetRowTexts(Window* w) {
  std::vector<std::string> texts;
  for (int r = 0; r < 7; ++r) texts.push_back(textOf(areaFields(w)[r]));
  return texts;
}

// Every text field of the window, wherever it sits.
inline void collectTextFields(wxWindow* parent,
                              std::vector<wxTextCtrl*>& fields) {
  for (wxWindow* child : parent->GetChildren()) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(child)) fields.push_back(field);
    collectTextFields(child, fields);
  }
}

inline std::vector<wxTextCtrl*> allTextFields(wxWindow* w) {
  std::vector<wxTextCtrl*> fields;
  collectTextFields(w, fields);
  return fields;
}

// The first field that shows a not-a-number or an infinity, or nullptr. An
// input field that holds exactly what the test typed (`typed`) is the
// user's; every other field, a result field above all, must never read so.
inline wxTextCtrl* nonFiniteField(wxWindow* w,
                                  const std::vector<wxTextCtrl*>& inputs,
                                  const char* typed) {
  for (wxTextCtrl* field : allTextFields(w)) {
    const bool input =
        std::find(inputs.begin(), inputs.end(), field) != inputs.end();
    if (input && *typed && field->GetValue() == wxString::FromUTF8(typed))
      continue;
    const wxString text = field->GetValue().Lower();
    if (text.Contains("nan") || text.Contains("inf")) return field;
  }
  return nullptr;
}

}  // namespace slq::test::dimensioning
