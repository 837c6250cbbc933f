#pragma once
// File names are bytes. Most are UTF-8, but a name from an older disk may
// hold bytes of another encoding, which a message in UTF-8 cannot carry.

#include <string>
#include <string_view>

namespace slq {

// `path` as UTF-8 text for a message: valid UTF-8 stays as it is, every
// other byte shows as the replacement character U+FFFD.
std::string displayName(std::string_view path);

}  // namespace slq
