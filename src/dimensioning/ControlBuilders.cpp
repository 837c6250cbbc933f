/*
 * Small builders for the dimensioning window: fonts, colours, controls created with an id and a
 * name, the help menu, and reading or writing numbers in text fields. Labels and buttons pass
 * their UTF-8 literal through translated, while fields show the wxString they are given. Numbers
 * are read from the field's bytes by readNumber or readSingle and are written back with a fixed
 * count of decimals.
 */
#include "dimensioning/ControlBuilders.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/MessageBoxes.h"
#include "common/Text.h"
#include "common/model/NumberText.h"

namespace slq {

// The font is Swiss family, normal style and not underlined, in the default encoding. `face` may
// name a particular font.
wxFont swissFont(int points, wxFontWeight weight, const wxString& face) {
  return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false,
                face, wxFONTENCODING_DEFAULT);
}

wxColour colourOf(const Rgb& rgb) {
  return wxColour(rgb.red, rgb.green, rgb.blue);
}

wxStaticText* newLabel(wxWindow* parent, long id, const wxString& name,
                       const char* text, const wxPoint& pos) {
  // A label's literal goes through the translation lookup. newField below shows its text exactly
  // as given.
  return new wxStaticText(parent, id, translated(text), pos, wxDefaultSize, 0,
                          name);
}

wxTextCtrl* newField(wxWindow* parent, long id, const wxString& name,
                     const wxString& text, const wxPoint& pos,
                     const wxSize& size, long style) {
  return new wxTextCtrl(parent, id, text, pos, size, style, wxDefaultValidator,
                        name);
}

wxButton* newButton(wxWindow* parent, long id, const wxString& name,
                    const char* text, const wxPoint& pos, const wxSize& size) {
  return new wxButton(parent, id, translated(text), pos, size, 0,
                      wxDefaultValidator, name);
}

wxButton* newInfoButton(wxWindow* parent, long id, const wxString& name,
                        const wxPoint& pos) {
  // An info button is a 25 by 25 button labelled "i".
  return newButton(parent, id, name, "i", pos, wxSize(25, 25));
}

wxChoice* newChoice(wxWindow* parent, long id, const wxString& name,
                    const wxPoint& pos, const wxSize& size, long style) {
  // This overload has no items; it forwards an empty item list to the overload that takes items.
  return newChoice(parent, id, name, pos, size, wxArrayString(), style);
}

wxChoice* newChoice(wxWindow* parent, long id, const wxString& name,
                    const wxPoint& pos, const wxSize& size,
                    const wxArrayString& items, long style) {
  return new wxChoice(parent, id, pos, size, items, style, wxDefaultValidator,
                      name);
}

HelpMenu createHelpMenu(wxFrame* frame, long moduleId, long partsId,
                        const std::array<long, 5>& panelIds) {
  HelpMenu m{};
  m.bar = new wxMenuBar();
  m.menu = new wxMenu();
  m.module = new wxMenuItem(m.menu, moduleId, translated("O modulu"),
                            wxEmptyString, wxITEM_NORMAL);
  m.menu->Append(m.module);
  m.parts = new wxMenu();
  // Creates five items with the ids in panelIds order. Item p is labelled "Panel p + 1", found
  // through wxGetTranslation, so "Panel 1" gets panelIds[0].
  for (size_t p = 0; p < panelIds.size(); ++p) {
    const wxString label = wxString::Format("Panel %zu", p + 1);
    m.panels[p] = new wxMenuItem(m.parts, panelIds[p], wxGetTranslation(label),
                                 wxEmptyString, wxITEM_NORMAL);
    m.parts->Append(m.panels[p]);
  }
  m.menu->Append(partsId, translated(u8"Dílčí části okna"), m.parts,
                 wxEmptyString);
  m.bar->Append(m.menu, translated(u8"Nápověda"));
  // After SetMenuBar the frame owns the bar. The returned pointers only let the caller keep the
  // items in its members.
  frame->SetMenuBar(m.bar);
  return m;
}

void showHelp(const HelpText& help) { showHelpBox(help.text, help.caption); }

double numberIn(const wxTextCtrl* field) {
  // The field's text is taken as bytes and parsed by readNumber. singleIn below does the same
  // through readSingle and returns a float.
  return readNumber(bytesOf(field->GetValue()));
}

float singleIn(const wxTextCtrl* field) {
  return readSingle(bytesOf(field->GetValue()));
}

// formatFixed gives UTF-8 text, which is turned back into a wxString. For example, 23.0 with 1
// decimal gives "23.0".
wxString fixedText(double value, int decimals) {
  return utf8(formatFixed(value, decimals));
}

}  // namespace slq
