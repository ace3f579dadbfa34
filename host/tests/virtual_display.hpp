#pragma once
// An X display of the test's own (Xvfb), so that a window can be made wherever the tests run.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace zintaro::testing {

class VirtualDisplay {
 public:
  // Sets DISPLAY for this process once the server accepts clients; empty name() if it could not.
  VirtualDisplay() {
    int ready[2];
    if (::pipe(ready) != 0) return;
    // Xvfb picks a free display and writes its number to that descriptor once it listens.
    const std::string fd = std::to_string(ready[1]);
    const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                          "1024x768x24", "-nolisten",  "tcp",      nullptr};
    if (::posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) !=
        0) {
      server_ = 0;
    }
    ::close(ready[1]);
    char number[32] = {};
    std::size_t got = 0;
    for (ssize_t n; got < sizeof number - 1 &&
                    (n = ::read(ready[0], number + got, sizeof number - 1 - got)) > 0;) {
      got += static_cast<std::size_t>(n);
      if (std::string(number, got).find('\n') != std::string::npos) break;
    }
    ::close(ready[0]);
    const std::string text(number, got);
    if (text.empty() || text.back() != '\n') return;
    name_ = ":" + text.substr(0, text.size() - 1);
    ::setenv("DISPLAY", name_.c_str(), 1);
  }
  ~VirtualDisplay() {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return name_; }

 private:
  pid_t server_ = 0;
  std::string name_;
};

}  // namespace zintaro::testing
