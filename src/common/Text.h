#pragma once
// Czech literals are UTF-8 in the sources. A narrow wxString conversion would
// go through the C library's locale, so every literal is converted here.

#include <string>

#include <wx/intl.h>
#include <wx/string.h>

namespace slq {

// A literal as it is written, for texts that bypass the translation lookup
// (error messages, texts written at run time).
inline wxString utf8(const char* text) { return wxString::FromUTF8(text); }
inline wxString utf8(const std::string& text) {
  return wxString::FromUTF8(text);
}

// A label or help text through the translation lookup. No catalogue is ever
// loaded, so it shows as written.
inline wxString translated(const char* text) {
  return wxGetTranslation(wxString::FromUTF8(text));
}

// The UTF-8 bytes of a control's text, for the number reader.
inline std::string bytesOf(const wxString& text) {
  return std::string(text.utf8_str());
}

}  // namespace slq
