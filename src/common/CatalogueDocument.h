#pragma once
// Opening a document from a window's catalogue folder. Every window that
// shows catalogue documents follows the same steps, so they live here.

#include <wx/string.h>

class wxDirDialog;

namespace slq {

struct CatalogueRequest {
  wxString file;  // separator followed by the document's name
  wxString path;  // the folder followed by `file`
};

// When `folder` does not exist, shows `dialog` and takes whatever path it
// then reports (after a cancel: the folder last confirmed in it, or empty).
// Opens the document when it exists, otherwise shows `notFoundMessage`.
CatalogueRequest openCatalogueDocument(wxString& folder, wxDirDialog& dialog,
                                       const wxString& fileName,
                                       const wxString& notFoundMessage);

}  // namespace slq
