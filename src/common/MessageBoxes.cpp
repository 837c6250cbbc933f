/*
 * Shows the program's help and error boxes, all centred with one OK button.
 */
#include "common/MessageBoxes.h"

#include <wx/msgdlg.h>

#include "common/Text.h"

namespace slq {
namespace {
constexpr long kBoxStyle = wxOK | wxCENTRE;
}

void showHelpBox(const char* text, const char* caption) {
  wxMessageBox(translated(text), translated(caption), kBoxStyle);
}

void showErrorBox(const wxString& text) {
  wxMessageBox(text, wxMessageBoxCaptionStr, kBoxStyle);
}

// The UTF-8 literal is converted as written, without the translation lookup that help boxes use.
void showErrorBox(const char* text) { showErrorBox(utf8(text)); }

}  // namespace slq
