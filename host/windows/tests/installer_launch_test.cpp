/*
 * Checks how start_installer picks and launches what an update package holds, and that the
 * updater's command line survives the splitting Windows programs do. Each launched program is a
 * copy of this test program, placed where the launch looks for it. With ZINTARO_TEST_RECORD set,
 * the copy writes its arguments to record.txt, or to record.txt.N for the start numbered N from 0,
 * and the tests read them back. A setup program, PowerShell, msiexec alone, and schtasks for an
 * elevated task are each covered.
 */
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first: the headers below build on it.
#include <shellapi.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "platform/windows/win32_installer_launch.hpp"
#include "platform/windows/win32_text.hpp"
#include "updater/windows_command_line.hpp"

namespace zintaro::platform::windows {
namespace {

namespace fs = std::filesystem;
namespace installer = updater::windows;
using testing::TempFolder;

// CommandLineToArgvW returns one LocalAlloc block, so a single LocalFree releases every string
// once they are copied into the vector.
std::vector<std::wstring> split_like_the_runtime(const std::string& line) {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(to_wide(line).value().c_str(), &count);
  std::vector<std::wstring> split(arguments, arguments + count);
  ::LocalFree(arguments);
  return split;
}

TEST(WindowsCommandLine, EveryArgumentComesBackAsItWasGiven) {
  // Each entry hits a quoting case: empty, spaces, embedded quotes, separators, a trailing
  // backslash, backslashes before a quote, a UNC path, a tab and Cyrillic text.
  const std::vector<std::string> arguments = {
      "plain",
      "",
      R"(C:\Program Files\Zin Taro\zintaro-math.exe)",
      R"("""C:\Temp\update 1\ZinTaro.msi""")",
      ", /passive, /promptrestart;",
      R"(ends with a backslash\)",
      R"(a\\"b)",
      R"(\\server\share\x)",
      "tab\there",
      "Бат Эрдэнэ",
  };
  const std::string line = installer::command_line(
      {R"(C:\Windows\System32\Windows PowerShell\powershell.exe)", arguments});
  const auto split = split_like_the_runtime(line);
  // The program path comes back as the first element, so there is one more element than there are
  // arguments.
  ASSERT_EQ(split.size(), arguments.size() + 1) << line;
  EXPECT_EQ(to_utf8(split[0]), R"(C:\Windows\System32\Windows PowerShell\powershell.exe)");
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    EXPECT_EQ(to_utf8(split[i + 1]), arguments[i]) << line;
  }
  // What needs no quoting keeps its plain form: the tools' own command lines stay readable.
  EXPECT_EQ(
      installer::command_line({"schtasks", {"/QUERY", "/TN", "Update zintaro-math - Skip UAC"}}),
      R"(schtasks /QUERY /TN "Update zintaro-math - Skip UAC")");
}

// Programs started by the launch are copies of this test program, which then records the
// arguments it was given (see windows_tests_main.cpp).
class InstallerLaunchTest : public ::testing::Test {
 protected:
  fs::path package_folder() const { return work_.path() / "update-1"; }
  fs::path record_file() const { return work_.path() / "record.txt"; }

  void SetUp() override { fs::create_directories(package_folder()); }

  // ASSERT_TRUE in a void helper ends only the helper; a failed copy is recorded as a failure
  // while the caller goes on.
  void place_recorder(const fs::path& as) const {
    fs::create_directories(as.parent_path());
    ASSERT_TRUE(::CopyFileW(testing::test_program().c_str(), as.c_str(), FALSE));
  }
  void place_file(const fs::path& as) const { std::ofstream(as) << "not a program"; }

  // The arguments of the `start`th program started (from 0), once it has written them.
  std::vector<std::string> recorded(int start = 0) const {
    fs::path file = record_file();
    if (start > 0) file += L"." + std::to_wstring(start);
    return testing::recorded_arguments(file);
  }

  InstallerLaunch launch() const {
    return {.executable = L"C:\\Program Files\\Zin Taro\\zintaro-math.exe",
            .program_arguments = {"com.zintaro.math://?id=7"},
            .with_elevated_task = false,
            .mode = installer::InstallMode::passive,
            .installer_arguments = {}};
  }

  TempFolder work_;
  // Declared after work_ because record_file() needs its path; on teardown the variable is
  // restored before the folder is removed.
  testing::ScopedVariable record_{L"ZINTARO_TEST_RECORD", record_file().native()};
};

TEST_F(InstallerLaunchTest, ASetupProgramIsOpenedWithTheModesArgumentsAndThisProgramsOwn) {
  place_file(package_folder() / "readme.txt");
  place_recorder(package_folder() / "Zin Taro Setup.EXE");
  auto settings = launch();
  settings.installer_arguments = {"/D=C:\\Zin"};
  const auto started = start_installer(package_folder(), settings);
  ASSERT_TRUE(started) << started.error().message;
  // The upper-case .EXE is found beside a readme. It gets the mode's /P and /R, then /ARGS with
  // the program's own arguments, then the extra installer argument.
  EXPECT_EQ(recorded(), (std::vector<std::string>{"/P", "/R", "/ARGS", "com.zintaro.math://?id=7",
                                                  "/D=C:\\Zin"}));
}

TEST_F(InstallerLaunchTest, AnInstallerPackageGoesToPowerShellWhichWaitsAndStartsTheProgramAgain) {
  const fs::path root = work_.path() / "Windows Root";
  place_recorder(root / "System32" / "WindowsPowerShell" / "v1.0" / "powershell.exe");
  const fs::path package = package_folder() / "ZinTaro 1.0.6.msi";
  place_file(package);
  // SYSTEMROOT points the launch at the fake Windows folder, so the recorder stands in for
  // PowerShell.
  const testing::ScopedVariable system_root(L"SYSTEMROOT", root.native());
  const auto settings = launch();
  const auto started = start_installer(package_folder(), settings);
  ASSERT_TRUE(started) << started.error().message;
  const auto expected = installer::powershell_install(
      to_utf8(root.native()), to_utf8(package.native()), installer::InstallMode::passive, {},
      to_utf8(settings.executable.native()), settings.program_arguments);
  EXPECT_EQ(recorded(), expected.arguments);
  // The package stays where it was extracted; PowerShell is given its path.
  EXPECT_TRUE(fs::exists(package));
}

// The task is looked up, and run, by plain name: the program's own folder is searched first,
// where the test puts its stand-in (Wine's own schtasks reports every task as present).
TEST_F(InstallerLaunchTest, AnElevatedTaskThatExistsTakesThePackageBesideTheExtractionFolder) {
  const fs::path tool = testing::test_program().parent_path() / "schtasks.exe";
  place_recorder(tool);
  const fs::path package = package_folder() / "ZinTaro.msi";
  place_file(package);
  auto settings = launch();
  settings.with_elevated_task = true;

  const auto started = start_installer(package_folder(), settings);
  fs::remove(tool);
  ASSERT_TRUE(started) << started.error().message;
  const std::string task = "Update zintaro-math - Skip UAC";
  EXPECT_EQ(recorded(0), (std::vector<std::string>{"/QUERY", "/TN", task}));
  EXPECT_EQ(recorded(1), (std::vector<std::string>{"/RUN", "/TN", task}));
  EXPECT_FALSE(fs::exists(package));
  // The package was moved out of the extraction folder to zintaro-math.msi in the work folder,
  // beside update-1.
  EXPECT_TRUE(fs::exists(work_.path() / "zintaro-math.msi"));
  EXPECT_FALSE(fs::exists(record_file().native() + L".2"));  // nothing else was started
}

TEST_F(InstallerLaunchTest, WithoutPowerShellTheWindowsInstallerRunsAlone) {
  const fs::path root = work_.path() / "Windows Root";
  place_recorder(root / "System32" / "msiexec.exe");
  const fs::path package = package_folder() / "ZinTaro.msi";
  place_file(package);
  const testing::ScopedVariable system_root(L"SYSTEMROOT", root.native());

  ASSERT_TRUE(start_installer(package_folder(), launch()));
  // msiexec gets /i with the package path, followed by the passive mode's /passive and
  // /promptrestart.
  EXPECT_EQ(recorded(), (std::vector<std::string>{"/i", to_utf8(package.native()), "/passive",
                                                  "/promptrestart"}));
}

TEST_F(InstallerLaunchTest, APackageWithoutAnInstallerIsAnErrorAndStartsNothing) {
  place_file(package_folder() / "readme.txt");
  fs::create_directories(package_folder() / "setup.exe");  // a folder, not a program
  const auto started = start_installer(package_folder(), launch());
  ASSERT_FALSE(started);
  EXPECT_EQ(started.error().message, "the package holds no setup program or installer package");
  // With no record file, nothing was started.
  EXPECT_FALSE(fs::exists(record_file()));
}

}  // namespace
}  // namespace zintaro::platform::windows
