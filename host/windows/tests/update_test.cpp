// The update path on Windows: the manifest and the package come over WinHTTP from a server in
// this process; the package is the one make_update_fixture.cmake signed with the minisign tool at
// build time, and its setup program is a copy of this test program, which records the arguments
// it is started with.
#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "local_http_server.hpp"
#include "updater/updater.hpp"

namespace zintaro::updater {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::LocalHttpServer;
using testing::Reply;

// Reads the whole file in binary. A missing file gives an empty string, which SetUp's assertion
// catches for the package.
std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// sodium_base64_ENCODED_LEN counts the null that sodium_bin2base64 writes. For 3 bytes that is 4
// characters plus 1, so 5, cut back to 4.
std::string base64(const std::string& bytes) {
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating zero
  return text;
}

// The fixture folder sits beside the test program.
fs::path fixture(const char* name) {
  return testing::test_program().parent_path() / "update-fixture" / name;
}

class WindowsUpdate : public ::testing::Test {
 protected:
  // package_ is read during member initialisation, before SetUp runs; if it is empty, the fixture
  // files are not there.
  void SetUp() override {
    ASSERT_FALSE(package_.empty()) << "no update fixture beside the test program";
    fs::create_directories(work());
    // The endpoint's placeholders, filled with windows, x86_64 and 1.0.5, give the manifest route
    // that offer() serves. max_package_bytes is 256 << 20 = 268,435,456. end_program only counts
    // calls, so the test process keeps running.
    settings_ = {
        .endpoints = {server_.url("/{{target}}/{{arch}}/{{current_version}}/manifest.json")},
        .current_version = "1.0.5",
        .public_key = base64(read_file(fixture("minisign.pub"))),
        .user_agent = "ZinTaroMath-Test/1",
        .target = {"windows", "x86_64"},
        .executable = LR"(C:\Users\Bat\AppData\Local\Programs\ZinTaro Math\zintaro-math.exe)",
        .program_arguments = {"com.zintaro.math://?id=7&fullName=A%20B"},
        .work_folder = work(),
        .max_package_bytes = 256 << 20,
        .stall_seconds = 30,
        .end_program = [this] { ++ended_; },
    };
  }

  fs::path work() const { return folder_.path() / "work"; }
  fs::path record_file() const { return folder_.path() / "setup-arguments.txt"; }

  // Offers 1.0.6 under this system's platform key, served as `served`.
  std::optional<Release> offer(const std::string& served) {
    // The linux-x86_64 entry must be passed over in favour of windows-x86_64. The "v" of "v1.0.6"
    // is not in the version reported (see the first test).
    const json manifest = {
        {"version", "v1.0.6"},
        {"notes", "Faster sums"},
        {"pub_date", "2024-05-01T12:30:00Z"},
        {"platforms",
         {{"linux-x86_64", {{"url", "https://elsewhere/p.zip"}, {"signature", "unused"}}},
          {"windows-x86_64",
           {{"url", server_.url("/zintaro-math-1.0.6-windows-x86_64.zip")},
            {"signature", base64(signature_)}}}}}};
    server_.route("/windows/x86_64/1.0.5/manifest.json", Reply{.body_parts = {manifest.dump()}});
    // In parts, so that the download arrives in several chunks.
    const std::size_t third = served.size() / 3;
    server_.route("/zintaro-math-1.0.6-windows-x86_64.zip",
                  Reply{.body_parts = {served.substr(0, third), served.substr(third, third),
                                       served.substr(2 * third)}});
    // Every event name and payload is recorded in order for the checks below.
    return check_for_update(settings_, [this](std::string_view name, json payload) {
      events_.push_back({std::string(name), std::move(payload)});
    });
  }

  void install(const Release& release) {
    download_and_install(release, settings_, [this](std::string_view name, json payload) {
      events_.push_back({std::string(name), std::move(payload)});
    });
  }

  // The statuses in order, an error as "ERROR: " and its text.
  std::vector<std::string> statuses() const {
    // Events other than update-status are skipped; an ERROR status is joined with its error text.
    std::vector<std::string> seen;
    for (const auto& [name, payload] : events_) {
      if (name != "update-status") continue;
      const auto status = payload["status"].get<std::string>();
      seen.push_back(status == "ERROR" ? "ERROR: " + payload["error"].get<std::string>() : status);
    }
    return seen;
  }

  std::size_t bytes_in_progress_events(const std::optional<std::size_t>& announced) const {
    // Adds up chunkLength across progress events. Each event's contentLength must be the announced
    // size, or null when none is given.
    std::size_t received = 0;
    for (const auto& [name, payload] : events_) {
      if (name != "update-download-progress") continue;
      received += payload["chunkLength"].get<std::size_t>();
      EXPECT_EQ(payload["contentLength"], announced ? json(*announced) : json(nullptr));
    }
    return received;
  }

  // Members are built in declaration order. record_ needs folder_ to exist for record_file(). The
  // setup program started by the update records its arguments in the file that ZINTARO_TEST_RECORD
  // names.
  const std::string package_ = read_file(fixture("package.zip"));
  const std::string signature_ = read_file(fixture("package.zip.minisig"));
  testing::TempFolder folder_;
  testing::ScopedVariable record_{L"ZINTARO_TEST_RECORD", record_file().native()};
  LocalHttpServer server_;
  Settings settings_;
  std::vector<std::pair<std::string, json>> events_;
  int ended_ = 0;
};

TEST_F(WindowsUpdate, TheVerifiedPackagesSetupProgramStartsAndTheProgramEnds) {
  const auto release = offer(package_);
  ASSERT_TRUE(release) << ::testing::PrintToString(statuses());
  // The check gives a single update-available event and no statuses.
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].first, "update-available");
  EXPECT_EQ(events_[0].second["version"], "1.0.6");

  install(*release);
  // No status follows the start of the installer: the program ends instead.
  EXPECT_EQ(statuses(), (std::vector<std::string>{"PENDING", "DOWNLOADED"}));
  // end_program runs exactly once after the setup program is started.
  EXPECT_EQ(ended_, 1);
  // The setup program gets /P, /R and /ARGS, and then the program's own arguments unchanged.
  EXPECT_EQ(
      testing::recorded_arguments(record_file()),
      (std::vector<std::string>{"/P", "/R", "/ARGS", "com.zintaro.math://?id=7&fullName=A%20B"}));
  EXPECT_EQ(bytes_in_progress_events(package_.size()), package_.size());

  const auto requests = server_.requests();
  // Exactly one manifest request and one package request, in that order.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].headers.at("accept"), "application/json");
  EXPECT_EQ(requests[1].headers.at("accept"), "application/octet-stream");
  EXPECT_EQ(requests[1].headers.at("user-agent"), "ZinTaroMath-Test/1");
}

// Flipping the lowest bit of the middle byte must fail signature verification after the download.
// Nothing is extracted into the work folder, the setup program never runs and end_program is never
// called.
TEST_F(WindowsUpdate, APackageAlteredByOneByteIsRefusedAndNothingRuns) {
  std::string altered = package_;
  altered[altered.size() / 2] ^= 0x01;
  const auto release = offer(altered);
  ASSERT_TRUE(release);

  install(*release);
  EXPECT_EQ(statuses(),
            (std::vector<std::string>{"PENDING", "DOWNLOADED",
                                      "ERROR: Verify signature error: InvalidSignature"}));
  EXPECT_EQ(ended_, 0);
  EXPECT_TRUE(fs::is_empty(work())) << "something was extracted";
  EXPECT_FALSE(fs::exists(record_file()));
}

}  // namespace
}  // namespace zintaro::updater
