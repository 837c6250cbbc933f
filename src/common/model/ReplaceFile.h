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

// Replaces the file at `path` (the bytes the system knows it by) by
// `content`.
// - A symbolic link at `path` stays; the file it points to is replaced, or
//   created where the link points nowhere yet. In a folder with the sticky
//   bit that others may write, such as /tmp, a link is followed only when it
//   belongs to the saver or to the folder's owner, so that nobody can plant
//   one there that steers the save to another file.
// - Only a regular file is replaced. A folder, a pipe or a device is
//   refused, and so is a file that may not be written, one marked immutable
//   or append-only, and one that a sticky folder keeps for its owner.
// - The content goes into a new file with a short name in the same folder,
//   created exclusively, never through a link. Only when it is complete and
//   on disk is it renamed over the target, and the folder is synced, so the
//   old content cannot come back after a crash.
// - A new name gets what any new file gets in its folder: the user's mask
//   or the folder's default access list decides its mode.
// - A file that is replaced stays private while it is written. It then takes
//   the replaced file's owner and group where we may set them, its
//   permission bits and exactly its access list (none where it had none).
//   Permission meant for a group the file cannot be given is dropped, and so
//   is a set-id bit meant for an owner or group it cannot be given. Where
//   the file system keeps modes of its own, the save goes on as long as the
//   new file grants no one more than the old one did.
// - What the replacement does not keep is the file itself: other hard links
//   to the old file go on showing the old content.
// Unless the result is `written`, the temporary file is removed again and
// the target is as it was.
// Safe to call from several threads at once.
FileWriteResult replaceFile(const std::string& path, std::string_view content);

// The message of a save of `path` that wrote nothing, for `reason`.
std::string notSavedMessage(const std::string& path, const std::string& reason);

}  // namespace slq
