#pragma once

#include <vector>

#include <wx/string.h>

namespace slq::test {

// A scratch folder whose path holds a space, Czech letters and shell
// metacharacters. It is the working directory while it exists, so a window
// that looks there for its catalogue finds it; everything in it is removed
// at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const wxString& path() const { return m_path; }

  // Creates a sub-folder holding empty files of the given names.
  wxString makeFolder(const wxString& name,
                      const std::vector<wxString>& files = {}) const;

 private:
  wxString m_previousCwd;
  wxString m_path;
};

}  // namespace slq::test
