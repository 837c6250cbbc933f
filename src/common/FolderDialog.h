#pragma once

#include <wx/dirdlg.h>

namespace slq {

// The folder dialog of `owner`, with an empty start path. A hidden frame
// cannot parent a dialog, so the toolkit would hand it to whatever top window
// is shown (or none) and it would outlive its window, pointing at a main
// window that may close first. Here it always becomes a child of `owner` and
// is destroyed with it.
wxDirDialog* createFolderDialog(wxWindow* owner, const wxString& message);

}  // namespace slq
