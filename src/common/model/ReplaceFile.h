#pragma once
// Writing a file so that its name never stands for a half-written file, and
// what stood at the name is never damaged.

#include <string>
#include <string_view>

namespace slq {

struct FileWriteResult {
  // The name now holds the new content.
  bool written = false;
  // What went wrong, in words for the user (UTF-8); empty when all went
  // well. With `written` it means the file was replaced but the folder could
  // not be synced, so after a crash the name may show what stood there
  // before.
  std::string problem;
};

// Replaces the file at `path` (UTF-8) by `content`.
// - A symbolic link at `path` stays; the file it points to is replaced, or
//   created where the link points nowhere yet.
// - Only a regular file is replaced. A folder, a pipe or a device is
//   refused, and so is a file that may not be written, one marked immutable
//   or append-only, and one that a sticky folder keeps for its owner.
// - The content goes into a new file with a short name in the same folder,
//   created exclusively, never through a link, and readable by no one else
//   while it is written. It then takes the replaced file's permission bits,
//   and its owner and group where we may set them; a new name takes read
//   and write for all less the user's mask. Only when it is complete and on
//   disk is it renamed over the target, and the folder is synced, so the
//   old content cannot come back after a crash.
// Unless the result is `written`, the temporary file is removed again and
// the target is as it was.
// Safe to call from several threads at once.
FileWriteResult replaceFile(const std::string& path, std::string_view content);

// The message of a save of `path` that wrote nothing, for `reason`.
std::string notSavedMessage(const std::string& path, const std::string& reason);

}  // namespace slq
