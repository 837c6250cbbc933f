#pragma once
// System calls made to fail on purpose, as no file system fails on demand:
// an fsync that a signal interrupts, a folder that cannot be synced, a mode
// that cannot be set.

#include <string>
#include <vector>

namespace slq::test {

inline constexpr int kEveryCall = 0;

struct SystemCallFault {
  long call;       // the system call's number, such as SYS_fsync
  int occurrence;  // which call of it fails, counting from 1; or kEveryCall
  int error;       // the error number it fails with
};

// From now on, in the calling thread and the threads and processes it
// starts, the calls named by `faults` fail as they say; all others run as
// usual. The faults last as long as the process: use them in a child
// process only (ChildProcess.h). Empty when they are in place, otherwise
// why they cannot be (the kernel's support for supervised system calls). A
// call the supervisor cannot answer fails with ENOSYS rather than waiting
// for an answer for ever.
std::string injectFaults(const std::vector<SystemCallFault>& faults);

}  // namespace slq::test
