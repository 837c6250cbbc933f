#pragma once
// Writing a file so that its name never stands for a half-written file.

#include <string>
#include <string_view>

namespace slq {

struct FileWriteResult {
  bool written = false;
  // What went wrong, in words for the user (UTF-8); empty when written.
  std::string problem;
};

// Replaces the file at `path` (UTF-8) by `content`. The content goes into a
// new file beside it, named `path` + ".tmp_" + eight hex digits, created
// exclusively and never through a link; only when that file is complete and
// on disk is it renamed over `path`. A target that exists but may not be
// written is left alone. On any failure the temporary file is removed again
// and `path` is as it was.
FileWriteResult replaceFile(const std::string& path, std::string_view content);

}  // namespace slq
