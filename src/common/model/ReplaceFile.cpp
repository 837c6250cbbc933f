#include "common/model/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <utility>

namespace slq {
namespace {

// Why a system call failed, in the user's words. Never the C library's
// English text.
std::string describeError(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "Do této složky nelze zapisovat.";
    case EROFS:
      return "Úložiště je určeno jen pro čtení.";
    case ENOSPC:
    case EDQUOT:
      return "Na disku není dost místa.";
    case ENOENT:
    case ENOTDIR:
      return "Složka neexistuje.";
    case EISDIR:
      return "Pod tímto názvem je složka.";
    case ENAMETOOLONG:
      return "Název souboru je příliš dlouhý.";
    case EFBIG:
      return "Soubor je příliš velký.";
    case ELOOP:
      return "Odkazy pod tímto názvem tvoří smyčku nebo jich je příliš mnoho.";
    case EEXIST:
      return "Dočasný soubor pro uložení se nepodařilo vytvořit.";
    case EBUSY:
    case ETXTBSY:
      return "Soubor je právě používán.";
    case EMFILE:
    case ENFILE:
      return "Je otevřeno příliš mnoho souborů.";
    case ENOMEM:
      return "Není dost paměti.";
    case EIO:
      return "Chyba při zápisu na zařízení.";
    default:
      return "Chyba systému číslo " + std::to_string(error) + ".";
  }
}

FileWriteResult failure(const std::string& path, const std::string& reason) {
  return {false, "Soubor se nepodařilo uložit:\n" + path + "\n\n" + reason};
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : m_fd(fd) {}
  Descriptor(Descriptor&& other) noexcept
      : m_fd(std::exchange(other.m_fd, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(m_fd, other.m_fd);
    return *this;
  }
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int get() const { return m_fd; }
  explicit operator bool() const { return m_fd >= 0; }
  // Closes now, for the error close reports.
  int close() { return ::close(std::exchange(m_fd, -1)); }

 private:
  int m_fd;
};

// The name a save replaces: an entry of a folder held open, so that every
// check and the final rename look at the same place.
struct Target {
  Descriptor folder;
  bool folderSyncable = false;  // opened for reading, not just as a path
  std::string name;
  bool exists = false;
  struct stat status {};
};

// Opens the folder of `path` and finds the entry it names, following
// symbolic links as the name's last part to the file they point to. The
// error number, 0 when found (the entry may not exist yet).
int findTarget(std::string path, Target& target) {
  constexpr int kMaxLinks = 40;  // as the kernel allows on a path
  for (int links = 0;; ++links) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    target.name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (target.name.empty()) return EISDIR;

    target.folder = Descriptor(
        ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    target.folderSyncable = static_cast<bool>(target.folder);
    // A folder we may write but not list can still take the file.
    if (!target.folder && errno == EACCES)
      target.folder = Descriptor(
          ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!target.folder) return errno;

    target.exists = ::fstatat(target.folder.get(), target.name.c_str(),
                              &target.status, AT_SYMLINK_NOFOLLOW) == 0;
    if (!target.exists) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(target.status.st_mode)) return 0;
    if (links == kMaxLinks) return ELOOP;

    std::string link(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(target.folder.get(),
                                        target.name.c_str(), link.data(),
                                        link.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= link.size()) return ENAMETOOLONG;
    link.resize(static_cast<std::size_t>(length));
    path = link.front() == '/' ? link : folder + "/" + link;
  }
}

// Why an existing entry may not be replaced; empty when it may.
std::string refusalOf(const Target& target) {
  if (!target.exists) return {};
  if (S_ISDIR(target.status.st_mode)) return describeError(EISDIR);
  if (!S_ISREG(target.status.st_mode))
    return "Pod tímto názvem je roura, zařízení nebo jiná položka, "
           "která není soubor.";
  // A write-protected file is not replaced, although its folder would
  // allow it.
  if (::faccessat(target.folder.get(), target.name.c_str(), W_OK, 0) != 0)
    return errno == EACCES || errno == EPERM ? "Soubor je chráněn proti zápisu."
                                             : describeError(errno);
  return {};
}

// Short, so that any name a folder takes can be saved.
std::string temporaryName() {
  static std::mt19937 generator{std::random_device{}()};
  char name[32];
  std::snprintf(name, sizeof name, ".slq%08x.tmp",
                static_cast<unsigned>(generator()));
  return name;
}

// Creates a temporary file in the target's folder that did not exist
// before; a name that is taken, even by a link, is never opened but another
// one tried.
Descriptor createTemporaryFile(const Target& target, std::string& name) {
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    name = temporaryName();
    Descriptor fd(::openat(target.folder.get(), name.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           0666));
    if (fd || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return Descriptor();
}

// Gives the new file the replaced file's owner, group and permission bits,
// as far as we may. Set-id bits stay only with the owner or group they were
// set for.
bool takeOwnerAndMode(int fd, const struct stat& replaced) {
  mode_t mode = replaced.st_mode & 07777;
  if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
    mode &= ~S_ISUID;
    if (::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0)
      mode &= ~S_ISGID;
  }
  return ::fchmod(fd, mode) == 0;
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Some file systems cannot sync a folder; they keep no rename to lose.
bool syncFolder(const Target& target) {
  if (!target.folderSyncable) return true;
  return ::fsync(target.folder.get()) == 0 || errno == EINVAL;
}

}  // namespace

FileWriteResult replaceFile(const std::string& path, std::string_view content) {
  if (path.empty()) return failure(path, "Název souboru je prázdný.");
  Target target;
  if (const int error = findTarget(path, target))
    return failure(path, describeError(error));
  if (const std::string refusal = refusalOf(target); !refusal.empty())
    return failure(path, refusal);

  std::string temporary;
  Descriptor fd = createTemporaryFile(target, temporary);
  if (!fd) return failure(path, describeError(errno));

  bool complete = (!target.exists || takeOwnerAndMode(fd.get(), target.status)) &&
                  writeAll(fd.get(), content) && ::fsync(fd.get()) == 0;
  int error = complete ? 0 : errno;
  if (fd.close() != 0 && complete) {
    complete = false;
    error = errno;
  }
  if (complete && ::renameat(target.folder.get(), temporary.c_str(),
                             target.folder.get(), target.name.c_str()) != 0) {
    complete = false;
    error = errno;
  }
  if (!complete) {
    ::unlinkat(target.folder.get(), temporary.c_str(), 0);
    return failure(path, describeError(error));
  }
  if (!syncFolder(target))
    return failure(path,
                   "Soubor byl přepsán, ale jeho uložení na disk se nepodařilo "
                   "dokončit: " +
                       describeError(errno));
  return {true, {}};
}

}  // namespace slq
