#pragma once
// Why a system call failed, in the user's words, never the C library's
// English text. The causes whose meaning depends on what was being done (no
// permission, nothing at the name, a device error) are worded by the caller;
// this gives the rest.

#include <string>

namespace slq {

std::string describeSystemError(int error);

}  // namespace slq
