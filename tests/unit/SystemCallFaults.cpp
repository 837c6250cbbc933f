#include "unit/SystemCallFaults.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <future>
#include <map>
#include <thread>

namespace slq::test {
namespace {

// Answers every call the filter hands over: a faulty occurrence with its
// error, any other by letting the kernel run it. Runs in a thread started
// before the filter, so that its own calls are never handed over.
void superviseCalls(std::future<int> listenerFuture,
                    std::vector<SystemCallFault> faults) {
  const int listener = listenerFuture.get();
  if (listener < 0) return;
  std::map<long, int> counts;
  for (;;) {
    seccomp_notif request{};
    if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
      if (errno == EINTR || errno == ENOENT) continue;
      break;
    }
    seccomp_notif_resp response{};
    response.id = request.id;
    response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    const int count = ++counts[request.data.nr];
    for (const SystemCallFault& fault : faults)
      if (fault.call == request.data.nr &&
          (fault.occurrence == kEveryCall || fault.occurrence == count)) {
        response.flags = 0;
        response.error = -fault.error;
      }
    // ENOENT: the caller was interrupted and no longer waits.
    if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response) != 0 &&
        errno != ENOENT)
      break;
  }
  // Without a listener the kernel fails every handed-over call with ENOSYS,
  // the waiting one included, so the test sees a wrong result, not a hang.
  ::close(listener);
}

}  // namespace

std::string injectFaults(const std::vector<SystemCallFault>& faults) {
  std::vector<sock_filter> program{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
  for (const SystemCallFault& fault : faults) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K,
                               static_cast<__u32>(fault.call), 0, 1));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog filter{static_cast<unsigned short>(program.size()),
                          program.data()};

  std::promise<int> listener;
  std::thread supervisor(superviseCalls, listener.get_future(), faults);
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
    const std::string reason = std::strerror(errno);
    listener.set_value(-1);
    supervisor.join();
    return "no_new_privs: " + reason;
  }
  const long fd = ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                            SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter);
  if (fd < 0) {
    const std::string reason = std::strerror(errno);
    listener.set_value(-1);
    supervisor.join();
    return "no supervised system calls here: " + reason;
  }
  listener.set_value(static_cast<int>(fd));
  supervisor.detach();
  return {};
}

}  // namespace slq::test
