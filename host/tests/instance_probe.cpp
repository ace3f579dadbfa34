// The program's single-instance step without a window, for tests across processes. Prints
// "first" or "handed over"; a first copy then prints "received <text>" for each hand-over until
// it has had PROBE_SERVE of them. With PROBE_START_AT set, it waits for that file to exist before
// starting, so that several copies start at the same moment.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "instance/hand_over_listener.hpp"
#include "instance/single_instance.hpp"

using namespace zintaro;

int main(int argc, char** argv) {
  if (const char* start = std::getenv("PROBE_START_AT")) {
    while (!std::filesystem::exists(start))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
