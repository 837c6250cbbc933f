/*
 * Thin factories for the windows' fonts, colours and controls, each passing a window name through
 * so a control can be found by its id's name. Also holds the readers and writers that carry a
 * field's text as UTF-8 bytes to the number parser and back from the formatter.
 */
#include "common/ControlBuilders.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/Text.h"
#include "common/model/NumberText.h"

namespace slq {

wxFont swissFont(int points, wxFontWeight weight, const wxString& face) {
  return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false,
                face, wxFONTENCODING_DEFAULT);
}

wxColour windowColour() {
  return wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION);
}

wxColour colourOf(const Rgb& rgb) {
  return wxColour(rgb.red, rgb.green, rgb.blue);
}

// Only the label text is translated; the window name is used as given, and the default size lets
// the label take its text's size.
wxStaticText* newLabel(wxWindow* parent, long id, const wxString& name,
                       const char* text, const wxPoint& pos) {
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
  // An ordinary button of fixed size whose text "i" also goes through the translation lookup.
  return newButton(parent, id, name, "i", pos, wxSize(25, 25));
}

wxChoice* newChoice(wxWindow* parent, long id, const wxString& name,
                    const wxPoint& pos, const wxSize& size, long style) {
  // Delegates to the items overload with an empty list, so both overloads create the control the
  // same way.
  return newChoice(parent, id, name, pos, size, wxArrayString(), style);
}

wxChoice* newChoice(wxWindow* parent, long id, const wxString& name,
                    const wxPoint& pos, const wxSize& size,
                    const wxArrayString& items, long style) {
  return new wxChoice(parent, id, pos, size, items, style, wxDefaultValidator,
                      name);
}

// The text becomes UTF-8 bytes first, so the reader sees the characters as typed rather than a
// locale's narrow conversion.
double numberIn(const wxTextCtrl* field) {
  return readNumber(bytesOf(field->GetValue()));
}

float singleIn(const wxTextCtrl* field) {
  return readSingle(bytesOf(field->GetValue()));
}

// Formats with the given count of decimals and turns the UTF-8 result back into a wxString.
wxString fixedText(double value, int decimals) {
  return utf8(formatFixed(value, decimals));
}

}  // namespace slq
