#pragma once
// Every control carries the name of its id as its window name, so numbered
// controls get numbered names.

#include <wx/string.h>

namespace slq {

// "ID_CHOICE" and 3 give "ID_CHOICE3".
inline wxString numberedName(const char* kind, int number) {
  return wxString::Format("%s%d", kind, number);
}

}  // namespace slq
