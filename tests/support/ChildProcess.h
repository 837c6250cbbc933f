#pragma once
// Work done in a child process: what a test may not do to its own process
// (act as another user, lower its file-size limit, make system calls fail)
// or must watch from outside (a signal that ends it).

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

namespace slq::test {

inline constexpr uid_t kNobody = 65534;

struct ChildOutcome {
  bool exited = false;  // ended normally, not by a signal
  int signal = 0;       // the signal that ended it, otherwise 0
  std::string output;   // what the work returned
};

// Starts `work` in a forked child; wait() hands back what it returned. The
// child ends without running the parent's exit handlers. One not waited for,
// as when a test stops at a failed assertion, is killed rather than awaited,
// so that a child waiting for its parent cannot hang the run.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<std::string()>& work) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      ::close(pipe[0]);
      const std::string output = work();
      for (std::size_t done = 0; done < output.size();) {
        const ssize_t n =
            ::write(pipe[1], output.data() + done, output.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      ::_exit(0);
    }
    ::close(pipe[1]);
    m_output = pipe[0];
    if (m_pid < 0) ::close(m_output);
  }
  ~ChildProcess() {
    if (m_pid > 0) ::kill(m_pid, SIGKILL);
    wait();
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  ChildOutcome wait() {
    if (m_pid <= 0) return m_outcome;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(m_output, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      m_outcome.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(m_output);
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_outcome.exited = WIFEXITED(status);
    m_outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    m_pid = -1;
    return m_outcome;
  }

 private:
  pid_t m_pid = -1;
  int m_output = -1;
  ChildOutcome m_outcome;
};

inline ChildOutcome runInChild(const std::function<std::string()>& work) {
  return ChildProcess(work).wait();
}

// Turns this (child) process into user and group nobody for good. Only root
// may; false elsewhere.
inline bool becomeNobody() {
  return ::geteuid() == 0 && ::setgroups(0, nullptr) == 0 &&
         ::setresgid(kNobody, kNobody, kNobody) == 0 &&
         ::setresuid(kNobody, kNobody, kNobody) == 0;
}

// Runs `work` in a child process as nobody; the output is "no nobody" where
// the child cannot become nobody.
inline ChildOutcome runAsNobody(const std::function<std::string()>& work) {
  return runInChild([&] {
    return becomeNobody() ? work() : std::string("no nobody");
  });
}

}  // namespace slq::test
