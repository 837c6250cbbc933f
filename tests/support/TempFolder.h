#pragma once
// A fresh folder for the files a test writes, removed with everything in it
// afterwards; and ways to make a folder or a file refuse writing, also to a
// test that runs as root.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

namespace slq::test {

// Root ignores permission bits, but not the immutable flag (where the file
// system has one and root may set it).
inline bool setImmutable(const std::string& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "slq-test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_path = pattern;
  }
  ~TempFolder() {
    for (const std::string& path : m_protected) {
      setImmutable(path, false);
      std::error_code ignored;
      std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add,
                                   ignored);
    }
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return m_path; }
  std::string file(const std::string& name) const {
    return m_path + "/" + name;
  }

  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string path = file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // The names in the folder (or in one of its subfolders), sorted.
  std::set<std::string> names(const std::string& subfolder = {}) const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(
             subfolder.empty() ? m_path : file(subfolder)))
      names.insert(entry.path().filename().string());
    return names;
  }

  // Makes `name` (a folder or a file in this folder) refuse writing. False
  // where that cannot be done here; the test then has nothing to test.
  bool protect(const std::string& name) {
    const std::string path = file(name);
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    m_protected.insert(path);
    if (refusesWriting(path)) return true;
    setImmutable(path, true);
    return refusesWriting(path);
  }

 private:
  static bool refusesWriting(const std::string& path) {
    if (std::filesystem::is_directory(path)) {
      const std::string probe = path + "/probe";
      const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      if (fd < 0) return true;
      ::close(fd);
      ::unlink(probe.c_str());
      return false;
    }
    return ::access(path.c_str(), W_OK) != 0;
  }

  std::string m_path;
  std::set<std::string> m_protected;
};

inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace slq::test
