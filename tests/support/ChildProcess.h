#pragma once
// Work done in a child process: what a test may not do to its own process
// (act as another user, lower its file-size limit, make system calls fail)
// or must watch from outside (a signal that ends it).

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace slq::test {

inline constexpr uid_t kNobody = 65534;

struct ChildOutcome {
  bool exited = false;  // ended normally, not by a signal
  int signal = 0;       // the signal that ended it, otherwise 0
  std::string output;   // what the work returned
};

inline std::string readToEnd(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

// The status the child process `pid` ended with.
inline int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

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
    m_outcome.output = readToEnd(m_output);
    ::close(m_output);
    const int status = waitFor(m_pid);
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

// Turns this (child) process into `user` with the one group `group`, for
// good. Only root may; false elsewhere.
inline bool becomeUser(uid_t user, gid_t group) {
  return ::geteuid() == 0 && ::setgroups(0, nullptr) == 0 &&
         ::setresgid(group, group, group) == 0 &&
         ::setresuid(user, user, user) == 0;
}

inline bool becomeNobody() { return becomeUser(kNobody, kNobody); }

// Runs `work` in a child process as `user` in `group`; the output is "no
// such user" where the child cannot become them.
inline ChildOutcome runAs(uid_t user, gid_t group,
                          const std::function<std::string()>& work) {
  return runInChild([&] {
    return becomeUser(user, group) ? work() : std::string("no such user");
  });
}

inline ChildOutcome runAsNobody(const std::function<std::string()>& work) {
  return runAs(kNobody, kNobody, work);
}

// Why a test that acts as `user` on files in the temporary folder cannot
// run: not root, or the user cannot even look into that folder, as under a
// private TMPDIR. Empty when it can.
inline std::string whyUserCannotReachTemporaryFiles(uid_t user) {
  if (::geteuid() != 0) return "needs root to act as another user";
  const std::string folder = std::filesystem::temp_directory_path().string();
  const std::string unreachable = "user " + std::to_string(user) +
                                  " cannot reach " + folder +
                                  ", a private temporary folder";
  return runAs(user, user, [&] {
           return ::access(folder.c_str(), X_OK) == 0 ? "" : unreachable;
         })
      .output;
}

// Skips the calling test, saying why, where it cannot act as `user` on
// files in the temporary folder.
#define SLQ_SKIP_UNLESS_REACHABLE_BY(user)                                \
  do {                                                                    \
    if (const std::string why =                                           \
            ::slq::test::whyUserCannotReachTemporaryFiles(user);          \
        !why.empty())                                                     \
      GTEST_SKIP() << why;                                                \
  } while (false)

// Runs a program found on PATH with `arguments`, no shell between; what it
// printed, or nothing where it could not be run or failed.
inline std::optional<std::string> runProgram(
    const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  pid_t pid = -1;
  const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr,
                                     argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  const std::string output = spawned == 0 ? readToEnd(pipe[0]) : "";
  ::close(pipe[0]);
  if (spawned != 0) return std::nullopt;
  const int status = waitFor(pid);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

}  // namespace slq::test
