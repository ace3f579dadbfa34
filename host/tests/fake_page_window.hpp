#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/main_window.hpp"

namespace zintaro::testing {

// Stands in for the window: work posted from any thread waits until the test runs the loop,
// and everything the window's thread would do is recorded.
class FakePageWindow final : public platform::PageWindow {
 public:
  std::vector<std::string> scripts;
  std::vector<platform::Attention> attention;
  std::vector<platform::SaveDialogRequest> dialogs;
  std::optional<std::string> dialog_answer;  // what the user picks; nothing: cancel
  int closed = 0;

  void post(std::function<void()> work) override {
    {
      const std::scoped_lock lock(mutex_);
      posted_.push_back(std::move(work));
    }
    arrived_.notify_all();
  }
  void run_script(const std::string& script) override {
    EXPECT_TRUE(in_loop_) << "ran a script outside the window's thread";
    scripts.push_back(script);
  }
  void request_attention(platform::Attention kind) override {
    EXPECT_TRUE(in_loop_) << "asked for attention outside the window's thread";
    attention.push_back(kind);
  }
  void show_save_dialog(const platform::SaveDialogRequest& request,
                        platform::SaveDialogDone done) override {
    EXPECT_TRUE(in_loop_) << "showed a dialog outside the window's thread";
    dialogs.push_back(request);
    done(dialog_answer);
  }
  void close() override { ++closed; }

  // Runs posted work, as the window's loop would, until no more is waiting; returns the scripts
  // run meanwhile.
  std::vector<std::string> run_loop() {
    const auto before = scripts.size();
    for (;;) {
      std::function<void()> work;
      {
        const std::scoped_lock lock(mutex_);
        if (posted_.empty()) break;
        work = std::move(posted_.front());
        posted_.pop_front();
      }
      in_loop_ = true;
      work();
      in_loop_ = false;
    }
    return {scripts.begin() + static_cast<std::ptrdiff_t>(before), scripts.end()};
  }

  // Runs the loop until `count` scripts have run in all, for work coming from other threads.
  bool run_loop_until(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (run_loop(); scripts.size() < count; run_loop()) {
      std::unique_lock lock(mutex_);
      if (!arrived_.wait_until(lock, deadline, [this] { return !posted_.empty(); })) return false;
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> posted_;
  bool in_loop_ = false;
};

}  // namespace zintaro::testing
