// The program's single-instance step without a window, for tests across processes. Prints
// "first" or "handed over"; a first copy then prints "received <text>" for each hand-over until
// it has had PROBE_SERVE of them. With PROBE_START_AT set, it waits at that file before
// starting, so that several copies start at the same moment: a FIFO that the test opens for
// writing once every copy waits at it.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "instance/hand_over_listener.hpp"
#include "instance/single_instance.hpp"

using namespace zintaro;

int main(int argc, char** argv) {
  if (const char* start = std::getenv("PROBE_START_AT")) {
    const int fifo = ::open(start, O_RDONLY);  // returns when the test opens the other end
    char ignored = 0;
    while (::read(fifo, &ignored, 1) > 0) {
    }
    ::close(fifo);
  }
  const auto log = [](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  };
  auto first = instance::settle_single_instance("com.zintaro.math", argc > 1 ? argv[1] : "", log);
  if (!first) {
    std::puts("handed over");
    return 0;
  }
  std::puts(first->server ? "first" : "first, alone");
  std::fflush(stdout);

  const char* serve = std::getenv("PROBE_SERVE");
  const int wanted = serve != nullptr ? std::atoi(serve) : 0;
  std::mutex mutex;
  std::condition_variable arrived;
  int received = 0;
  instance::HandOverListener listener(
      std::move(first->server),
      [&](std::string text) {
        const std::scoped_lock lock(mutex);
        std::printf("received %s\n", text.c_str());
        std::fflush(stdout);
        ++received;
        arrived.notify_all();
      },
      log);
  std::unique_lock lock(mutex);
  return arrived.wait_for(lock, std::chrono::seconds(20), [&] { return received >= wanted; }) ? 0
                                                                                              : 1;
}
