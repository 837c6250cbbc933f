#include "common/model/ReplaceFile.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <utility>

#include "common/model/SystemErrors.h"

namespace slq {
namespace {

// What a save was doing when a system call failed; the same error means
// different things in different steps.
enum class Step { find, create, setMode, write, rename, syncFolder };

struct StepError {
  Step step;
  int error;
};

std::string describeError(StepError failed) {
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
        case Step::write:
        case Step::syncFolder:
          return "Zápis na disk byl odepřen.";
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

// The name a save replaces: an entry of a folder held open, so that every
// check and the final rename look at the same place.
struct Target {
  Descriptor folder;
  bool folderSyncable = false;  // opened for reading, not just as a path
  struct statx folderStatus {};
  std::string name;
  bool exists = false;
  struct statx status {};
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
    if (::statx(target.folder.get(), "", AT_EMPTY_PATH, kStatusFields,
                &target.folderStatus) != 0)
      return errno;

    target.exists =
        ::statx(target.folder.get(), target.name.c_str(), AT_SYMLINK_NOFOLLOW,
                kStatusFields, &target.status) == 0;
    if (!target.exists) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(target.status.stx_mode)) return 0;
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

// Creates a temporary file in the target's folder that did not exist
// before; a name that is taken, even by a link, is never opened but another
// one tried. No one else may open it while the content is written.
Descriptor createTemporaryFile(const Target& target, std::string& name) {
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    name = temporaryName();
    Descriptor fd(::openat(target.folder.get(), name.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           0600));
    if (fd || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return Descriptor();
}

// The mode a new name gets: read and write for all, less the user's mask.
// The mask is read where the kernel shows it; asking umask() would change
// it for a moment for every thread.
mode_t newFileMode() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, 6, "Umask:") == 0)
      return 0666 & ~static_cast<mode_t>(
                        std::strtoul(line.c_str() + 6, nullptr, 8));
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

// Gives the new file the replaced file's owner, group and permission bits,
// as far as we may. Set-id bits stay only with the owner or group they were
// set for.
bool takeOwnerAndMode(int fd, const struct statx& replaced) {
  mode_t mode = replaced.stx_mode & 07777;
  if (::fchown(fd, replaced.stx_uid, replaced.stx_gid) != 0) {
    mode &= ~S_ISUID;
    if (::fchown(fd, static_cast<uid_t>(-1), replaced.stx_gid) != 0)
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

// A sync that a signal interrupted is simply tried again.
bool syncDescriptor(int fd) {
  while (::fsync(fd) != 0)
    if (errno != EINTR) return false;
  return true;
}

// Writes the content, gives the file its final mode, and puts it on disk.
std::optional<StepError> completeTemporaryFile(Descriptor& fd,
                                               const Target& target,
                                               std::string_view content) {
  if (!writeAll(fd.get(), content)) return StepError{Step::write, errno};
  const bool modeSet = target.exists
                           ? takeOwnerAndMode(fd.get(), target.status)
                           : ::fchmod(fd.get(), newFileMode()) == 0;
  if (!modeSet) return StepError{Step::setMode, errno};
  if (!syncDescriptor(fd.get())) return StepError{Step::write, errno};
  if (fd.close() != 0) return StepError{Step::write, errno};
  return std::nullopt;
}

// Some file systems cannot sync a folder; they keep no rename to lose.
bool syncFolder(const Target& target) {
  if (!target.folderSyncable) return true;
  return syncDescriptor(target.folder.get()) || errno == EINVAL;
}

}  // namespace

std::string notSavedMessage(const std::string& path,
                            const std::string& reason) {
  return "Soubor se nepodařilo uložit:\n" + path + "\n\n" + reason;
}

FileWriteResult replaceFile(const std::string& path, std::string_view content) {
  if (path.empty()) return failure(path, "Název souboru je prázdný.");
  Target target;
  if (const int error = findTarget(path, target))
    return failure(path, describeError({Step::find, error}));
  if (const std::string refusal = refusalOf(target); !refusal.empty())
    return failure(path, refusal);

  std::string temporary;
  Descriptor fd = createTemporaryFile(target, temporary);
  if (!fd) return failure(path, describeError({Step::create, errno}));

  std::optional<StepError> failed = completeTemporaryFile(fd, target, content);
  if (!failed && ::renameat(target.folder.get(), temporary.c_str(),
                            target.folder.get(), target.name.c_str()) != 0)
    failed = StepError{Step::rename, errno};
  if (failed) {
    ::unlinkat(target.folder.get(), temporary.c_str(), 0);
    return failure(path, describeError(*failed));
  }
  if (!syncFolder(target)) {
    const StepError unsynced{Step::syncFolder, errno};
    return {true, "Soubor byl uložen:\n" + path +
                      "\n\nZápis na disk se ale nepodařilo dokončit; po "
                      "výpadku systému se může vrátit stav před uložením. " +
                      describeError(unsynced)};
  }
  return {true, {}};
}

}  // namespace slq
