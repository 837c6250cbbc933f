#pragma once
// The one place where the program hands a file to the desktop's default
// application. Tests swap the launcher for a recorder.

#include <functional>

#include <wx/string.h>

namespace slq {

using DocumentLauncher = std::function<void(const wxString& path)>;

// Opens `path` with the default application; the outcome is not reported.
void openDocument(const wxString& path);

// Installs `launcher` and returns the one it replaces.
DocumentLauncher replaceDocumentLauncher(DocumentLauncher launcher);

}  // namespace slq
