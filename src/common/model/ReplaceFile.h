#pragma once
// Writing a file so that its name never stands for a half-written file, and
// what stood at the name is never damaged.

#include <string>
#include <string_view>

namespace slq {

struct FileWriteResult {
  bool written = false;
  // What went wrong, in words for the user (UTF-8); empty when written.
  std::string problem;
};

// Replaces the file at `path` (UTF-8) by `content`.
// - A symbolic link at `path` stays; the file it points to is replaced, or
//   created where the link points nowhere yet.
// - Only a regular file is replaced; a folder, a pipe or a device is
//   refused, and so is a file that may not be written.
// - The content goes into a new file with a short name in the same folder,
//   created exclusively and never through a link. It takes the replaced
//   file's permission bits, and its owner and group where we may set them.
//   Only when it is complete and on disk is it renamed over the target, and
//   the folder is synced, so the old content cannot come back after a crash.
// On any failure the temporary file is removed again and the target is as
// it was.
FileWriteResult replaceFile(const std::string& path, std::string_view content);

}  // namespace slq
