#pragma once
// A copy of the program without a window, for tests across processes: it runs the
// single-instance step and prints "first" or "handed over"; a first copy then prints
// "received <text>" for each hand-over until it has had `wanted` of them.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "instance/hand_over_listener.hpp"
#include "instance/single_instance.hpp"

namespace zintaro::test_support {

inline int run_probe_copy(const std::string& identifier, const std::string& argument, int wanted) {
  const auto log = [](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  };
  auto first = instance::settle_single_instance(identifier, argument, log);
  if (!first) {
    std::puts("handed over");
    return 0;
  }
  std::puts(first->server ? "first" : "first, alone");
  std::fflush(stdout);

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

}  // namespace zintaro::test_support
