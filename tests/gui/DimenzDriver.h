#pragma once
// Drives a dimensioning window through its controls the way a user does:
// a choice or a tick delivers its event, a typed text arrives through
// SetValue (one text event, as typing a whole text at once would).

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "common/Text.h"
#include "dimensioning/Dimenz.h"

namespace slq::test::dimenz {

// Answers a message box with OK and keeps its text; used with Optional()
// where a step may or may not show a box.
class RecordMessage : public wxExpectModalBase<wxMessageDialog, RecordMessage> {
 public:
  explicit RecordMessage(std::vector<std::string>* shown) : m_shown(shown) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    m_shown->push_back(dialog->GetMessage().utf8_string());
    return wxID_OK;
  }

 private:
  std::vector<std::string>* m_shown;
};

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

inline void menu(Dimenz* window, wxMenuItem* item) {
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

inline std::vector<wxTextCtrl*> areaFields(Dimenz* w) {
  return {w->Plocha_1,  w->Plocha_2,  w->Plocha_3,  w->Plocha_4,  w->Plocha_5,
          w->Plocha_6,  w->Plocha_7,  w->Plocha_8,  w->Plocha_9,  w->Plocha_10,
          w->Plocha_11, w->Plocha_12, w->Plocha_13, w->Plocha_14, w->Plocha_15};
}

inline std::vector<wxChoice*> categoryChoices(Dimenz* w) {
  return {w->Kategorie_1,  w->Kategorie_2,  w->Kategorie_3,  w->Kategorie_4,
          w->Kategorie_5,  w->Kategorie_6,  w->Kategorie_7,  w->Kategorie_8,
          w->Kategorie_9,  w->Kategorie_10, w->Kategorie_11, w->Kategorie_12,
          w->Kategorie_13, w->Kategorie_14, w->Kategorie_15};
}

inline std::vector<wxChoice*> slopeChoices(Dimenz* w) {
  return {w->Sklon_1,  w->Sklon_2,  w->Sklon_3,  w->Sklon_4,  w->Sklon_5,
          w->Sklon_6,  w->Sklon_7,  w->Sklon_8,  w->Sklon_9,  w->Sklon_10,
          w->Sklon_11, w->Sklon_12, w->Sklon_13, w->Sklon_14, w->Sklon_15};
}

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

// Every text field of the window, wherever it sits.
inline void collectTextFields(wxWindow* parent,
                              std::vector<wxTextCtrl*>& fields) {
  for (wxWindow* child : parent->GetChildren()) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(child)) fields.push_back(field);
    collectTextFields(child, fields);
  }
}

inline std::vector<wxTextCtrl*> allTextFields(Dimenz* w) {
  std::vector<wxTextCtrl*> fields;
  collectTextFields(w, fields);
  return fields;
}

// The first field that shows a not-a-number or an infinity, or nullptr.
// Fields that hold exactly what the test typed (`typed`) are the user's.
inline wxTextCtrl* fieldShowingNonFinite(Dimenz* w, const char* typed = "") {
  for (wxTextCtrl* field : allTextFields(w)) {
    if (*typed && field->GetValue() == wxString::FromUTF8(typed)) continue;
    const wxString text = field->GetValue().Lower();
    if (text.Contains("nan") || text.Contains("inf")) return field;
  }
  return nullptr;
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
