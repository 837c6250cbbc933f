#pragma once

#include <vector>

#include <wx/string.h>

#include "common/DocumentOpener.h"

namespace slq::test {

// Replaces the desktop launcher for its lifetime and records every path
// handed to it, so no test ever starts a viewer.
class RecordingLauncher {
 public:
  RecordingLauncher()
      : m_previous(replaceDocumentLauncher(
            [this](const wxString& path) { m_opened.push_back(path); })) {}
  ~RecordingLauncher() { replaceDocumentLauncher(m_previous); }
  RecordingLauncher(const RecordingLauncher&) = delete;
  RecordingLauncher& operator=(const RecordingLauncher&) = delete;

  const std::vector<wxString>& opened() const { return m_opened; }

 private:
  std::vector<wxString> m_opened;
  DocumentLauncher m_previous;
};

}  // namespace slq::test
