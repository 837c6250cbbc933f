#pragma once
// Building the controls of the windows, each at its fixed place, and
// reading and writing the numbers they hold.

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>

#include "common/LabelFit.h"
#include "common/Text.h"
#include "common/model/Rgb.h"

class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// Every control is created with its id's name as its window name.
#define SLQ_NAMED(id) id, #id

namespace slq {

// Swiss family, normal style, not underlined; the face is the toolkit's
// choice unless named.
wxFont swissFont(int points, wxFontWeight weight,
                 const wxString& face = wxEmptyString);
inline wxFont boldFont(int points) {
  return swissFont(points, wxFONTWEIGHT_BOLD);
}

inline void setBoldLabelFont(wxStaticText* label, int points) {
  setLabelFont(label, boldFont(points));
}

// The background of the windows: the system's inactive-caption colour.
wxColour windowColour();

wxColour colourOf(const Rgb& rgb);

// Texts go through the translation lookup.
wxStaticText* newLabel(wxWindow* parent, long id, const wxString& name,
                       const char* text, const wxPoint& pos);
wxTextCtrl* newField(wxWindow* parent, long id, const wxString& name,
                     const wxString& text, const wxPoint& pos,
                     const wxSize& size, long style = 0);
wxButton* newButton(wxWindow* parent, long id, const wxString& name,
                    const char* text, const wxPoint& pos, const wxSize& size);
// The 25 x 25 "i" button of a help box.
wxButton* newInfoButton(wxWindow* parent, long id, const wxString& name,
                        const wxPoint& pos);
wxChoice* newChoice(wxWindow* parent, long id, const wxString& name,
                    const wxPoint& pos, const wxSize& size, long style = 0);
// A choice created with its items, far cheaper than appending them one by
// one.
wxChoice* newChoice(wxWindow* parent, long id, const wxString& name,
                    const wxPoint& pos, const wxSize& size,
                    const wxArrayString& items, long style = 0);
// Texts as the items of a choice or list, each made a wxString by
// `convert`.
template <size_t N, typename Convert>
wxArrayString itemsOf(const std::array<const char*, N>& texts,
                      Convert convert) {
  wxArrayString items;
  items.reserve(N);
  for (const char* text : texts) items.push_back(convert(text));
  return items;
}
// Through the translation lookup.
template <size_t N>
wxArrayString translatedItems(const std::array<const char*, N>& texts) {
  return itemsOf(texts, [](const char* text) { return translated(text); });
}
// As written.
template <size_t N>
wxArrayString utf8Items(const std::array<const char*, N>& texts) {
  return itemsOf(texts, [](const char* text) { return utf8(text); });
}

// Numbers in the windows' fields are read and written only through these.
double numberIn(const wxTextCtrl* field);
float singleIn(const wxTextCtrl* field);
wxString fixedText(double value, int decimals);

}  // namespace slq
