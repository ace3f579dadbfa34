#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace zintaro::testing {

// What a child process reported: its text, and whether it ended as it should.
struct ChildReport {
  bool exited_cleanly = false;
  std::string text;
};

// Runs `work` in a forked child and returns the text it gives back through a pipe. When the tests
// run as root the child becomes "nobody" first: root may write anywhere and is held to no process
// limit, so what these tests want to see would never happen. An exception must not let the child
// go on as a second copy of the tests: it ends the child, which then counts as not clean.
inline ChildReport run_as_ordinary_user(const std::function<std::string()>& work) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return {};
  const pid_t child = ::fork();
  if (child < 0) return {};
  if (child == 0) {
    ::close(pipe_ends[0]);
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    try {
      const std::string text = work();
      const auto written = ::write(pipe_ends[1], text.data(), text.size());
      ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 3);
    } catch (...) {
      ::_exit(4);
    }
  }
  ::close(pipe_ends[1]);
  ChildReport report;
  char buffer[1024];
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    report.text.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  report.exited_cleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return report;
}

}  // namespace zintaro::testing
