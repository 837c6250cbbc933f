#pragma once
// The two kinds of message box: a help box with its own caption, and an
// error box with the toolkit's default caption "Message". Both are modal,
// centred, parentless, with one OK button and the information icon.

#include <wx/string.h>

namespace slq {

// Text and caption are UTF-8 literals and go through the translation lookup.
void showHelpBox(const char* text, const char* caption);

// Errors, warnings and not-found notices; the text is shown as given.
void showErrorBox(const wxString& text);
void showErrorBox(const char* text);

}  // namespace slq
