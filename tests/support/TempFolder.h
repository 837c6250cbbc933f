#pragma once
// A fresh folder for the files a test writes, removed with everything in it
// afterwards; ways to make a folder or a file refuse writing, also to a
// test that runs as root; and a socket, an entry that is no file.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

namespace slq::test {

// Sets or clears file flags such as FS_IMMUTABLE_FL or FS_APPEND_FL. Root
// ignores permission bits, but not these (where the file system has them
// and root may set them).
inline bool setFileFlags(const std::string& path, int which, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | which) : (flags & ~which);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

inline bool hasFileFlags(const std::string& path, int which) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  const bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  ::close(fd);
  return done && (flags & which) == which;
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
      setFileFlags(path, FS_IMMUTABLE_FL | FS_APPEND_FL, false);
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
    setFileFlags(path, FS_IMMUTABLE_FL, true);
    return refusesWriting(path);
  }

  // Marks `name` (a folder or a file in this folder) immutable or
  // append-only, until the folder is removed. False where that cannot be
  // done here.
  bool mark(const std::string& name, int flag) {
    m_protected.insert(file(name));
    return setFileFlags(file(name), flag, true);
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

// A Unix socket bound at `path` for as long as it lives.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path)
      : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    m_bound = m_fd >= 0 && path.size() < sizeof address.sun_path;
    if (!m_bound) return;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    m_bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&address),
                     sizeof address) == 0;
  }
  ~BoundSocket() {
    if (m_fd >= 0) ::close(m_fd);
  }
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;

  bool bound() const { return m_bound; }

 private:
  int m_fd;
  bool m_bound = false;
};

inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace slq::test
