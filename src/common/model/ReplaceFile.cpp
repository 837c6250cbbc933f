#include "common/model/ReplaceFile.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <utility>

#include "common/model/FileNames.h"
#include "common/model/SystemErrors.h"

namespace slq {
namespace {

// What a save was doing when a system call failed; the same error means
// different things in different steps.
enum class Step { find, create, setMode, setAccessList, write, rename };

struct StepError {
  Step step;
  int error;
};

std::string describeError(StepError failed) {
  if (failed.step == Step::setAccessList)
    return "Novému souboru nelze dát seznam oprávnění (ACL), který má "
           "původní soubor.";
  switch (failed.error) {
    case EACCES:
    case EPERM:
      switch (failed.step) {
        case Step::find:
          return "Ke složce nemáte přístup.";
        case Step::create:
          return "Do této složky nelze zapisovat.";
        case Step::setMode:
          return "Novému souboru nelze nastavit oprávnění k přístupu.";
        case Step::rename:
          return "Soubor pod tímto názvem nelze nahradit.";
        default:
          break;
      }
      break;
    case ENOENT:
    case ENOTDIR:
      return "Složka neexistuje.";
    case EIO:
      return "Chyba při zápisu na zařízení.";
    case EEXIST:
      return "Dočasný soubor pro uložení se nepodařilo vytvořit.";
  }
  return describeSystemError(failed.error);
}

FileWriteResult failure(const std::string& path, const std::string& reason) {
  return {false, notSavedMessage(path, reason)};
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

constexpr unsigned kStatusFields = STATX_TYPE | STATX_MODE | STATX_UID |
                                   STATX_GID;

// Where the kernel keeps a file's access list, in its own binary form.
constexpr const char* kAccessList = "system.posix_acl_access";

// The name a save replaces: an entry of a folder held open, so that every
// check and the final rename look at the same place.
struct Target {
  Descriptor folder;
  bool folderReadable = false;  // opened for reading (and syncing)
  struct statx folderStatus {};
  std::string name;
  bool exists = false;
  struct statx status {};
  std::string accessList;  // the replaced file's; empty where it has none
};

// In a folder with the sticky bit that others may write, such as /tmp,
// anyone may plant a link under the name another user is about to save to.
// Such a link is followed only where it belongs to the saver or to the
// folder's owner, as the kernel's link protection has it where it is on.
bool plantedByAnother(const Target& target) {
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  const uid_t owner = target.status.stx_uid;
  return (target.folderStatus.stx_mode & kShared) == kShared &&
         owner != ::geteuid() && owner != target.folderStatus.stx_uid;
}

// Opens the folder of `path` and finds the entry it names, following
// symbolic links as the name's last part to the file they point to. Why it
// cannot be found; empty when found (the entry may not exist yet).
std::string findTarget(std::string path, Target& target) {
  constexpr int kMaxLinks = 40;  // as the kernel allows on a path
  for (int links = 0;; ++links) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    target.name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (target.name.empty()) return describeSystemError(EISDIR);

    target.folder = Descriptor(
        ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    target.folderReadable = static_cast<bool>(target.folder);
    // A folder we may write but not list can still take the file.
    if (!target.folder && errno == EACCES)
      target.folder = Descriptor(
          ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!target.folder ||
        ::statx(target.folder.get(), "", AT_EMPTY_PATH, kStatusFields,
                &target.folderStatus) != 0)
      return describeError({Step::find, errno});

    target.exists =
        ::statx(target.folder.get(), target.name.c_str(), AT_SYMLINK_NOFOLLOW,
                kStatusFields, &target.status) == 0;
    if (!target.exists)
      return errno == ENOENT ? "" : describeError({Step::find, errno});
    if (!S_ISLNK(target.status.stx_mode)) return {};
    if (plantedByAnother(target))
      return "Pod tímto názvem je odkaz jiného uživatele. Ve složce, do které "
             "smějí zapisovat všichni, se podle něj neukládá.";
    if (links == kMaxLinks) return describeSystemError(ELOOP);

    std::string link(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(target.folder.get(),
                                        target.name.c_str(), link.data(),
                                        link.size());
    if (length < 0) return describeError({Step::find, errno});
    if (static_cast<std::size_t>(length) >= link.size())
      return describeSystemError(ENAMETOOLONG);
    link.resize(static_cast<std::size_t>(length));
    path = link.front() == '/' ? link : folder + "/" + link;
  }
}

// Reads the access list of the file that is replaced. Through /proc, as
// there is no call that reads it by folder and name without following a
// link, and opening the file would need read permission.
bool readAccessList(Target& target) {
  const std::string entry = "/proc/self/fd/" +
                            std::to_string(target.folder.get()) + "/" +
                            target.name;
  std::string list(XATTR_SIZE_MAX, '\0');  // as much as any attribute holds
  const ssize_t size =
      ::lgetxattr(entry.c_str(), kAccessList, list.data(), list.size());
  if (size < 0) return errno == ENODATA || errno == EOPNOTSUPP;
  list.resize(static_cast<std::size_t>(size));
  target.accessList = std::move(list);
  return true;
}

bool hasAttribute(const struct statx& status, std::uint64_t attribute) {
  return (status.stx_attributes_mask & attribute) &&
         (status.stx_attributes & attribute);
}

// Whether we may act on files of any owner, as root usually may.
bool mayActForAnyOwner() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  return data[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER);
}

// In a folder with the sticky bit, such as /tmp, only the file's owner or
// the folder's may rename over a file, however writable both are.
bool keptForItsOwner(const Target& target) {
  const uid_t self = ::geteuid();
  return (target.folderStatus.stx_mode & S_ISVTX) &&
         target.status.stx_uid != self &&
         target.folderStatus.stx_uid != self && !mayActForAnyOwner();
}

// Why the save may not go ahead; empty when it may. Everything the rename
// would trip over is found here, before anything is written.
std::string refusalOf(const Target& target) {
  if (hasAttribute(target.folderStatus, STATX_ATTR_IMMUTABLE))
    return "Složka je označena jako neměnná, nelze do ní zapisovat.";
  // Such a folder takes a new file but lets no name go: neither the rename
  // nor the removal of the temporary file would succeed.
  if (hasAttribute(target.folderStatus, STATX_ATTR_APPEND))
    return "Složka je označena jen pro připisování, soubory v ní nelze "
           "nahrazovat ani přejmenovávat.";
  if (!target.exists) return {};
  if (S_ISDIR(target.status.stx_mode))
    return describeSystemError(EISDIR);
  if (!S_ISREG(target.status.stx_mode))
    return "Pod tímto názvem je roura, zařízení nebo jiná položka, "
           "která není soubor.";
  if (hasAttribute(target.status, STATX_ATTR_IMMUTABLE))
    return "Soubor je označen jako neměnný a nelze ho nahradit.";
  if (hasAttribute(target.status, STATX_ATTR_APPEND))
    return "Soubor je označen jen pro připisování a nelze ho nahradit.";
  if (keptForItsOwner(target))
    return "Soubor patří jinému uživateli a v této složce ho smí nahradit "
           "jen jeho vlastník.";
  // A write-protected file is not replaced, although its folder would
  // allow it.
  if (::faccessat(target.folder.get(), target.name.c_str(), W_OK, 0) != 0)
    return errno == EACCES || errno == EPERM
               ? "Soubor je chráněn proti zápisu."
               : describeError({Step::find, errno});
  return {};
}

// Short, so that any name a folder takes can be saved.
std::string temporaryName() {
  // One generator per thread, so that saves may run side by side.
  thread_local std::mt19937 generator{std::random_device{}()};
  char name[32];
  std::snprintf(name, sizeof name, ".slq%08x.tmp",
                static_cast<unsigned>(generator()));
  return name;
}

// A file in the target's folder that did not exist before, removed again on
// every way out unless it has taken the target's name.
class TemporaryFile {
 public:
  // A name that is taken, even by a link, is never opened but another one
  // tried. A file that replaces another is created private; one for a new
  // name gets what the user's mask or the folder's default access list
  // gives any new file.
  explicit TemporaryFile(const Target& target)
      : m_folder(target.folder.get()) {
    const mode_t mode = target.exists ? 0600 : 0666;
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      m_name = temporaryName();
      m_fd = Descriptor(::openat(m_folder, m_name.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                 mode));
      if (m_fd || errno != EEXIST) break;
    }
    if (!m_fd) m_name.clear();
  }
  ~TemporaryFile() {
    if (!m_name.empty()) ::unlinkat(m_folder, m_name.c_str(), 0);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  explicit operator bool() const { return !m_name.empty(); }
  Descriptor& descriptor() { return m_fd; }

  bool renameTo(const std::string& name) {
    if (::renameat(m_folder, m_name.c_str(), m_folder, name.c_str()) != 0)
      return false;
    m_name.clear();
    return true;
  }

 private:
  int m_folder;
  std::string m_name;
  Descriptor m_fd;
};

struct Ownership {
  mode_t mode;  // what the new file is to have
  bool groupKept;
};

// Gives the new file the replaced file's owner and group, as far as we may.
// A set-id bit stays only with the owner or group it was set for, and
// permission meant for a group the file cannot be given goes.
Ownership takeOwner(int fd, const struct statx& replaced) {
  const mode_t mode = replaced.stx_mode & 07777;
  if (::fchown(fd, replaced.stx_uid, replaced.stx_gid) == 0)
    return {mode, true};
  if (::fchown(fd, static_cast<uid_t>(-1), replaced.stx_gid) == 0)
    return {static_cast<mode_t>(mode & ~S_ISUID), true};
  return {static_cast<mode_t>(mode & ~(S_ISUID | S_ISGID | S_IRWXG)), false};
}

// Sets the mode. Some file systems keep modes of their own and refuse (vfat,
// or CIFS and NFS with fixed ids); the save goes on where the mode the file
// has grants no one more than `mode` would.
bool setMode(int fd, mode_t mode) {
  if (::fchmod(fd, mode) == 0) return true;
  const int error = errno;
  struct stat actual {};
  if (error == EPERM && ::fstat(fd, &actual) == 0 &&
      (actual.st_mode & 07777 & ~mode) == 0)
    return true;
  errno = error;
  return false;
}

// In the kernel's form of an access list, the entry of the owning group.
void revokeOwningGroup(std::string& accessList) {
  constexpr std::size_t kHeader = 4, kEntry = 8;
  constexpr unsigned kOwningGroup = 0x04;
  for (std::size_t at = kHeader; at + kEntry <= accessList.size();
       at += kEntry) {
    const auto tag = static_cast<unsigned char>(accessList[at]) |
                     static_cast<unsigned char>(accessList[at + 1]) << 8;
    if (tag == kOwningGroup) accessList[at + 2] = accessList[at + 3] = 0;
  }
}

// Gives the new file exactly the replaced file's access list, and none
// where it had none, whatever the folder's default list gave it.
bool takeAccessList(int fd, std::string accessList, bool groupKept) {
  if (accessList.empty())
    return ::fremovexattr(fd, kAccessList) == 0 || errno == ENODATA ||
           errno == EOPNOTSUPP;
  if (!groupKept) revokeOwningGroup(accessList);
  return ::fsetxattr(fd, kAccessList, accessList.data(), accessList.size(),
                     0) == 0;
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

// Writes the content, gives a file that replaces another what it had, and
// puts it on disk.
std::optional<StepError> completeTemporaryFile(Descriptor& fd,
                                               const Target& target,
                                               std::string_view content) {
  if (!writeAll(fd.get(), content)) return StepError{Step::write, errno};
  if (target.exists) {
    const Ownership taken = takeOwner(fd.get(), target.status);
    if (!setMode(fd.get(), taken.mode)) return StepError{Step::setMode, errno};
    if (!takeAccessList(fd.get(), target.accessList, taken.groupKept))
      return StepError{Step::setAccessList, errno};
  }
  while (::fsync(fd.get()) != 0)  // a sync a signal interrupted is retried
    if (errno != EINTR) return StepError{Step::write, errno};
  if (fd.close() != 0) return StepError{Step::write, errno};
  return std::nullopt;
}

// Why the renamed file may not be on disk yet; empty when it is. Some file
// systems cannot sync a folder; they keep no rename to lose.
std::string syncFolder(const Target& target) {
  if (!target.folderReadable) return "Ke čtení složky nemáte oprávnění.";
  while (::fsync(target.folder.get()) != 0) {
    if (errno == EINVAL) break;
    if (errno != EINTR) return describeError({Step::write, errno});
  }
  return {};
}

}  // namespace

std::string notSavedMessage(const std::string& path,
                            const std::string& reason) {
  return "Soubor se nepodařilo uložit:\n" + displayName(path) + "\n\n" +
         reason;
}

FileWriteResult replaceFile(const std::string& path, std::string_view content) {
  if (path.empty()) return failure(path, "Název souboru je prázdný.");
  Target target;
  if (const std::string missing = findTarget(path, target); !missing.empty())
    return failure(path, missing);
  if (const std::string refusal = refusalOf(target); !refusal.empty())
    return failure(path, refusal);
  if (target.exists && !readAccessList(target))
    return failure(path, describeError({Step::setAccessList, errno}));

  TemporaryFile temporary(target);
  if (!temporary) return failure(path, describeError({Step::create, errno}));
  std::optional<StepError> failed =
      completeTemporaryFile(temporary.descriptor(), target, content);
  if (!failed && !temporary.renameTo(target.name))
    failed = StepError{Step::rename, errno};
  if (failed) return failure(path, describeError(*failed));

  if (const std::string unsynced = syncFolder(target); !unsynced.empty())
    return {true, "Soubor byl uložen:\n" + displayName(path) +
                      "\n\nZápis na disk se ale nepodařilo dokončit; po "
                      "výpadku systému se může vrátit stav před uložením. " +
                      unsynced};
  return {true, {}};
}

}  // namespace slq
