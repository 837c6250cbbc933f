/*
 * Builds a document's path inside a catalogue folder, asks once for a new folder when the folder
 * is gone, then opens the document or reports it missing.
 */
#include "common/CatalogueDocument.h"

#include <wx/dirdlg.h>
#include <wx/filefn.h>

#include "common/DocumentOpener.h"
#include "common/MessageBoxes.h"

namespace slq {

CatalogueRequest openCatalogueDocument(wxString& folder, wxDirDialog& dialog,
                                       const wxString& fileName,
                                       const wxString& notFoundMessage) {
  CatalogueRequest request;
  // With folder "/cat" and name "a.pdf", file becomes "/a.pdf" and path "/cat/a.pdf".
  request.file = wxString(wxFILE_SEP_PATH) + fileName;
  request.path = folder + request.file;
  if (!wxDirExists(folder)) {
    dialog.ShowModal();  // the answer itself does not matter
    folder = dialog.GetPath();
    request.path = folder + request.file;
  }
  if (wxFileExists(request.path))
    openDocument(request.path);
  else
    showErrorBox(notFoundMessage);
  return request;
}

}  // namespace slq
