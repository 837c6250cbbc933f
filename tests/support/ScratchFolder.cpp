/*
 * The constructor reserves a unique name by making a temporary file, deletes it and makes a folder
 * under that name plus an awkward suffix, then enters it; the destructor leaves before deleting
 * recursively.
 */
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "common/Text.h"

namespace slq::test {

ScratchFolder::ScratchFolder() {
  m_previousCwd = wxGetCwd();
  const wxString base = wxFileName::CreateTempFileName("slq");
  // Only the file's name is wanted; the folder gets a longer name.
  wxRemoveFile(base);
  m_path = base + utf8(" složka $(echo x);'\"`&|");
  EXPECT_TRUE(wxFileName::Mkdir(m_path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
  wxSetWorkingDirectory(m_path);
}

ScratchFolder::~ScratchFolder() {
  // Leave the folder first, so the working directory is not the one deleted.
  wxSetWorkingDirectory(m_previousCwd);
  wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

wxString ScratchFolder::makeFolder(const wxString& name,
                                   const std::vector<wxString>& files) const {
  const wxString folder = m_path + "/" + name;
  EXPECT_TRUE(wxFileName::Mkdir(folder));
  for (const wxString& file : files) {
    wxFile created;
    // Each file is created empty and closed when created goes out of scope.
    EXPECT_TRUE(created.Create(folder + "/" + file));
  }
  return folder;
}

}  // namespace slq::test
