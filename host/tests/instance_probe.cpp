// The program's single-instance step without a window (probe_copy.hpp), serving PROBE_SERVE
// hand-overs. With PROBE_START_AT set, it waits at that file before starting, so that several
// copies start at the same moment: a FIFO that the test opens for writing once every copy waits
// at it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "probe_copy.hpp"

using namespace zintaro;

int main(int argc, char** argv) {
  if (const char* start = std::getenv("PROBE_START_AT")) {
    const int fifo = ::open(start, O_RDONLY);  // returns when the test opens the other end
    char ignored = 0;
    while (::read(fifo, &ignored, 1) > 0) {
    }
    ::close(fifo);
  }
  const char* serve = std::getenv("PROBE_SERVE");
  return test_support::run_probe_copy("com.zintaro.math", argc > 1 ? argv[1] : "",
                                      serve != nullptr ? std::atoi(serve) : 0);
}
