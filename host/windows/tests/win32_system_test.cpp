#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "platform/system.hpp"
#include "platform/windows/win32_text.hpp"

namespace zintaro::platform {
namespace {

namespace fs = std::filesystem;
using testing::ScopedVariable;
using testing::TempFolder;

TEST(CurrentExecutable, IsThisProgramsFullPathWithoutTheLongPathPrefix) {
  const auto executable = current_executable();
  ASSERT_TRUE(executable) << executable.error().message;
  EXPECT_EQ(executable.value(), testing::test_program());
  EXPECT_TRUE(executable.value().is_absolute());
  // The long-path prefix is checked as written, because a comparison of paths alone would not show
  // it.
  EXPECT_FALSE(executable.value().native().starts_with(LR"(\\?\)"));
}

// The started copy of this program records its arguments (see windows_tests_main.cpp): each
// comes back exactly as it was given.
TEST(StartProgram, EveryArgumentArrivesWhole) {
  const TempFolder work;
  const fs::path record = work.path() / "arguments.txt";
  const ScopedVariable recorder(L"ZINTARO_TEST_RECORD", record.native());
  // Each is a hard case for Windows command-line quoting: an empty argument, spaces, a trailing
  // backslash before the closing quote, embedded quotes, backslashes before a quote, and non-ASCII
  // text.
  const std::vector<std::string> arguments = {
      "com.zintaro.math://?fullName=A%20B&id=7",
      "",
      "two words",
      R"(C:\Program Files\Zin Taro\)",
      R"(say "hi")",
      R"(a\\"b)",
      "Бат Эрдэнэ",
  };
  const auto started = start_program(testing::test_program(), arguments);
  ASSERT_TRUE(started) << started.error().message;
  EXPECT_EQ(testing::recorded_arguments(record), arguments);
}

TEST(StartProgram, AMissingProgramIsAnErrorNamingIt) {
  const TempFolder work;
  const fs::path missing = work.path() / "none.exe";
  const auto started = start_program(missing, {});
  ASSERT_FALSE(started);
  // The path is looked for in UTF-8, as the error message holds it.
  EXPECT_NE(started.error().message.find(windows::to_utf8(missing.native())), std::string::npos)
      << started.error().message;
}

TEST(DownloadFolder, IsAFolderOfTheUsers) {
  // A user's download folder must be absolute and must already exist.
  const fs::path folder = download_folder();
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_TRUE(fs::is_directory(folder)) << folder;
}

}  // namespace
}  // namespace zintaro::platform
