#pragma once

#include <string>

#include <wx/strconv.h>
#include <wx/string.h>

namespace slq::test {

// A path as the toolkit holds the file named by `bytes`, as wxGetCwd gives
// it: its file-name conversion turns each byte that is not UTF-8 into a
// private-use character, and fn_str() turns that back.
inline wxString pathFromBytes(const std::string& bytes) {
  return wxString(bytes.c_str(), *wxConvFileName);
}

}  // namespace slq::test
