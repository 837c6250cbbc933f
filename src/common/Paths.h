#pragma once

#include <wx/filefn.h>
#include <wx/string.h>

namespace slq {

// "folder/name": the separator is appended whatever the folder ends with.
inline wxString joinPath(const wxString& folder, const wxString& name) {
  return folder + wxFILE_SEP_PATH + name;
}

}  // namespace slq
