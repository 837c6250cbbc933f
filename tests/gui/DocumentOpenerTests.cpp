// The desktop launcher as the program runs it: xdg-open gets the document's
// path as one argument, the very bytes the file has on disk.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

#include "common/DocumentOpener.h"
#include "support/FileNames.h"
#include "support/TempFolder.h"

namespace {

using slq::test::TempFolder;

// An xdg-open first on PATH for its lifetime: it keeps the argument it gets
// and opens nothing.
class FakeXdgOpen {
 public:
  FakeXdgOpen() {
    std::filesystem::create_directory(m_folder.file("bin"));
    // Written aside first, so a reader never sees half of it.
    const std::string script = m_folder.write(
        "bin/xdg-open",
        "#!/bin/sh\n"
        "printf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.received\"\n");
    ::chmod(script.c_str(), 0755);
    if (const char* path = std::getenv("PATH")) m_previousPath = path;
    const std::string path =
        m_folder.file("bin") + ":" + m_previousPath.value_or("");
    ::setenv("PATH", path.c_str(), 1);
  }
  ~FakeXdgOpen() {
    if (m_previousPath)
      ::setenv("PATH", m_previousPath->c_str(), 1);
    else
      ::unsetenv("PATH");
  }
  FakeXdgOpen(const FakeXdgOpen&) = delete;
  FakeXdgOpen& operator=(const FakeXdgOpen&) = delete;

  // The argument of the latest start once it has come, then forgotten;
  // empty when none comes.
  std::string received() const {
    const std::string file = m_folder.file("bin/xdg-open.received");
    for (int i = 0; i < 2000 && !std::filesystem::exists(file); ++i) {
      wxTheApp->Yield(true);
      wxMilliSleep(5);
    }
    std::string argument = slq::test::readAll(file);
    std::filesystem::remove(file);
    return argument;
  }

 private:
  TempFolder m_folder;
  std::optional<std::string> m_previousPath;
};

TEST(DocumentOpener, XdgOpenGetsThePathAsTheBytesOnDisk) {
  const struct {
    const char* folder;
    const char* name;
  } cases[] = {
      {"katalog \xE8. 2", "Retenční nádrž.pdf"},  // Latin-2, not UTF-8
      {"katalog $(echo x);'\"`&|", "a b.pdf"},    // no shell sees it
  };
  TempFolder documents;
  FakeXdgOpen xdgOpen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    std::filesystem::create_directory(documents.file(c.folder));
    const std::string path =
        documents.write(std::string(c.folder) + "/" + c.name, "%PDF");
    slq::openDocument(slq::test::pathFromBytes(path));
    EXPECT_EQ(xdgOpen.received(), path);
  }
}

}  // namespace
