#include "link_scheme/startup_hook.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "as_ordinary_user.hpp"
#include "temp_folder.hpp"

namespace zintaro::link_scheme {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Takes no client: enough for a listener that is only started.
class IdleServer final : public platform::InstanceServer {
 public:
  Result<std::unique_ptr<platform::InstanceConnection>> accept() override {
    return std::unique_ptr<platform::InstanceConnection>();
  }
  void close() override {}
};

StartupHook hook_with(std::unique_ptr<platform::InstanceServer> server) {
  return {.server = std::move(server),
          .handler = {.identifier = "com.zintaro.math",
                      .name = "ZinTaro Math",
                      .comment = "Student application for ZinTaro Math",
                      .scheme = "com.zintaro.math",
                      .executable = "/opt/zintaro-math"},
          .first_argument = "",
          .deliver = [](std::string) {},
          .bring_forward = [] {},
          .log = [](std::string_view) {}};
}

std::string error_of(const Result<std::unique_ptr<instance::HandOverListener>>& started) {
  return started ? "" : started.error().message;
}

class StartupHookTest : public ::testing::Test {
 protected:
  StartupHookTest() {
    ::setenv("HOME", home_.path().c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
  }
  TempFolder home_;
};

// Something else where a file of ours belongs is an error for the start to report: never an
// exception, and never a start held up by a pipe that nobody writes to.
TEST_F(StartupHookTest, FailsWithTheReasonWhereAFolderOrPipeStandsInAFilesPlace) {
  for (const fs::path& place : {home_ / ".local/share/applications/com.zintaro.math.desktop",
                                home_ / ".config/mimeapps.list"}) {
    for (const bool folder : {true, false}) {
      fs::remove_all(home_ / ".local");
      fs::remove_all(home_ / ".config");
      fs::create_directories(place.parent_path());
      if (folder) {
        fs::create_directory(place);
      } else {
        ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
      }
      EXPECT_EQ(error_of(run_startup_hook(hook_with(nullptr))),
                "cannot register the link handler: cannot read " + place.string() +
                    ": not a regular file")
          << place << (folder ? " (folder)" : " (pipe)");
    }
  }
}

// No thread for the listener (the user's process limit is reached): an error, not an exception.
TEST_F(StartupHookTest, FailsWhenTheListenersThreadCannotStart) {
  const auto child = testing::run_as_ordinary_user([] {
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_NPROC, &none) != 0) return std::string("setrlimit failed");
    return error_of(run_startup_hook(hook_with(std::make_unique<IdleServer>())));
  });
  ASSERT_TRUE(child.exited_cleanly);
  const std::string& error = child.text;
  EXPECT_EQ(error, "cannot start the listener of later copies: Resource temporarily unavailable");
}

}  // namespace
}  // namespace zintaro::link_scheme
