// The program's single-instance step without a window (probe_copy.hpp), serving PROBE_SERVE
// hand-overs. With PROBE_START_FD set, it prints "ready" and waits until that inherited pipe
// ends before starting, so that several copies start at the same moment: the test closes the
// pipe's other end once every copy is ready. A copy that comes late still finds the end.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "probe_copy.hpp"

using namespace zintaro;

int main(int argc, char** argv) {
  if (const char* start = std::getenv("PROBE_START_FD")) {
    const int pipe_end = std::atoi(start);
    std::puts("ready");
    std::fflush(stdout);
    char ignored = 0;
    for (ssize_t got; (got = ::read(pipe_end, &ignored, 1)) != 0;) {
      if (got < 0 && errno != EINTR) break;
    }
    ::close(pipe_end);
  }
  const char* serve = std::getenv("PROBE_SERVE");
  return test_support::run_probe_copy("com.zintaro.math", argc > 1 ? argv[1] : "",
                                      serve != nullptr ? std::atoi(serve) : 0);
}
