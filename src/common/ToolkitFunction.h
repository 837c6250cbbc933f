#pragma once
// GTK and cairo are loaded with the toolkit, but their headers are not part
// of the build: the few functions the program needs beyond wx are looked up
// by name in the running process.

#include <dlfcn.h>

namespace slq {

// The function of that name, or null where the toolkit does not have it.
template <typename Function>
Function toolkitFunction(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace slq
