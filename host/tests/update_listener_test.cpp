/*
 * Drives an UpdateListener through a Bridge on a fake page window, with a local HTTP server
 * offering a signed release. The fixture records each update-available and update-status event as
 * one line. The test emits update-check and update-install and waits for those lines, so the order
 * and count of events is what gets checked. The executable in the temporary folder starts as 'old
 * program' and must end as 'new program'.
 */
#include "updater/update_listener.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "fake_page_window.hpp"
#include "local_http_server.hpp"
#include "package_fixtures.hpp"

namespace zintaro::updater {
namespace {

using nlohmann::json;
using testing::base64;
using testing::Reply;

const std::string manifest_path = "/update-manifest.json";

class ListeningForUpdates : public ::testing::Test {
 protected:
  // folder_ and window_ are declared before bridge_, so both already exist when the bridge's
  // settings read folder_.path().
  ListeningForUpdates()
      : bridge_(window_, {.origin = "zintaro://app.localhost",
                          .window_label = "main",
                          .invoke_key = "key",
                          .download_folder = folder_.path(),
                          .relaunch = [] {},
                          .log = [](std::string_view) {},
                          .worker_threads = 0}) {
    testing::write_text(folder_ / "zintaro-math", "old program");
    for (const char* event : {"update-available", "update-status"}) {
      static_cast<void>(bridge_.listen(event, [this, event](const json& payload) {
        // update-available payloads carry a version and update-status ones a status, so a line
        // reads like 'update-status DONE'.
        record(std::string(event) + " " +
               (payload.contains("version") ? payload["version"] : payload["status"])
                   .get<std::string>());
      }));
    }
  }

  Settings settings() const {
    return {.endpoints = {server_.url(manifest_path)},
            .current_version = "1.0.5",
            .public_key = key_.public_key_base64(),
            .user_agent = "ZinTaroMath-Test/1",
            .target = {"linux", "x86_64"},
            .executable = folder_ / "zintaro-math",
            .work_folder = folder_.path()};
  }

  void offer_release() {
    // One regular executable file, signed with key_ over the exact zip bytes served at
    // /package.zip.
    const auto zip = testing::make_zip({{"zintaro-math", "new program", S_IFREG | 0755}});
    const std::string package(zip.begin(), zip.end());
    server_.route("/package.zip", Reply{.body_parts = {package}});
    const json manifest = {{"version", "1.0.6"},
                           {"url", server_.url("/package.zip")},
                           {"signature", base64(key_.sign(package))}};
    server_.route(manifest_path, Reply{.body_parts = {manifest.dump()}});
  }

  void emit(const std::string& event) { ASSERT_TRUE(bridge_.emit(event, nullptr).ok()); }

  void record(std::string line) {
    const std::scoped_lock lock(mutex_);
    seen_.push_back(std::move(line));
    arrived_.notify_all();
  }

  // The events seen once `count` have arrived, or after a time-out.
  std::vector<std::string> wait_for(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Gives up after ten seconds even with fewer lines, so a missing event fails the comparison
    // instead of hanging the test.
    arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return seen_.size() >= count; });
    return seen_;
  }

  testing::TempFolder folder_;
  testing::FakePageWindow window_;
  bridge::Bridge bridge_;
  testing::LocalHttpServer server_;
  testing::MinisignKey key_{folder_.path(), "updates"};
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::string> seen_;
};

TEST_F(ListeningForUpdates, InstallsOnlyWhatACheckFoundAndOnlyOnce) {
  offer_release();
  const UpdateListener listener(bridge_, settings());

  emit("update-install");  // before any check: nothing to install
  emit("update-check");
  emit("update-check");
  emit("update-install");
  emit("update-install");  // the release was taken by the first
  // Five lines: each check adds one update-available, and only one install adds PENDING,
  // DOWNLOADED and DONE.
  EXPECT_EQ(wait_for(5),
            (std::vector<std::string>{"update-available 1.0.6", "update-available 1.0.6",
                                      "update-status PENDING", "update-status DOWNLOADED",
                                      "update-status DONE"}));

  // With the manifest answering 204, each later check is expected to report UPTODATE.
  server_.route(manifest_path, Reply{.status = 204});
  emit("update-check");
  emit("update-install");  // the last check found nothing
  emit("update-check");
  const auto seen = wait_for(7);
  // Size is asserted first, since begin() + 5 would run past a shorter vector.
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(std::vector(seen.begin() + 5, seen.end()),
            (std::vector<std::string>{"update-status UPTODATE", "update-status UPTODATE"}));
  EXPECT_EQ(testing::read_text(folder_ / "zintaro-math"), "new program");
}

}  // namespace
}  // namespace zintaro::updater
