#include "common/model/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace slq {
namespace {

// Why a system call failed, in the user's words.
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
    default:
      return std::string("Chyba systému: ") + std::strerror(error);
  }
}

FileWriteResult failure(const std::string& path, const std::string& reason) {
  return {false, "Soubor se nepodařilo uložit:\n" + path + "\n\n" + reason};
}

std::string temporaryNameFor(const std::string& path) {
  static std::mt19937 generator{std::random_device{}()};
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".tmp_%08x",
                static_cast<unsigned>(generator()));
  return path + suffix;
}

// Creates a temporary file beside `path` that did not exist before; a name
// that is taken, even by a link, is never opened but another one tried.
int createTemporaryFile(const std::string& path, std::string& temporaryPath) {
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporaryPath = temporaryNameFor(path);
    const int fd = ::open(temporaryPath.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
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

}  // namespace

FileWriteResult replaceFile(const std::string& path, std::string_view content) {
  if (path.empty()) return failure(path, "Název souboru je prázdný.");
  // A write-protected file is not replaced, although its folder would allow it.
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0) {
    if (S_ISDIR(target.st_mode)) return failure(path, describeError(EISDIR));
    if (::access(path.c_str(), W_OK) != 0)
      return failure(path, "Soubor je chráněn proti zápisu.");
  }

  std::string temporaryPath;
  const int fd = createTemporaryFile(path, temporaryPath);
  if (fd < 0) return failure(path, describeError(errno));

  bool complete = writeAll(fd, content) && ::fsync(fd) == 0;
  int error = complete ? 0 : errno;
  if (::close(fd) != 0 && complete) {
    complete = false;
    error = errno;
  }
  if (complete && ::rename(temporaryPath.c_str(), path.c_str()) != 0) {
    complete = false;
    error = errno;
  }
  if (!complete) {
    ::unlink(temporaryPath.c_str());
    return failure(path, describeError(error));
  }
  return {true, {}};
}

}  // namespace slq
