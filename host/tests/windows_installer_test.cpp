/*
 * Checks the pure functions that build Windows install commands: setup parameter strings,
 * PowerShell and direct msiexec command lines for each InstallMode, and the names and paths used
 * by the elevated scheduled-task route. Each parameterised case pairs inputs with the exact
 * program and arguments expected, so any change in quoting, order or separators fails a case. Only
 * returned values are compared; nothing is run.
 */
#include "updater/windows_installer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zintaro::updater::windows {
namespace {

using Arguments = std::vector<std::string>;

struct SetupCase {
  InstallMode mode;
  Arguments program_arguments;
  Arguments installer_arguments;
  std::string parameters;
};

class SetupProgram : public ::testing::TestWithParam<SetupCase> {};

TEST_P(SetupProgram, JoinsModeArgsAndPassedArgumentsWithSpaces) {
  const auto& c = GetParam();
  EXPECT_EQ(setup_parameters(c.mode, c.program_arguments, c.installer_arguments), c.parameters);
}

// passive adds /P /R and quiet adds /S /R before /ARGS, while basic_ui has /ARGS alone; program
// arguments then installer arguments follow, joined by single spaces with no quoting.
INSTANTIATE_TEST_SUITE_P(
    Modes, SetupProgram,
    ::testing::Values(SetupCase{InstallMode::passive, {}, {}, "/P /R /ARGS"},
                      SetupCase{InstallMode::quiet, {}, {}, "/S /R /ARGS"},
                      SetupCase{InstallMode::basic_ui, {}, {}, "/ARGS"},
                      SetupCase{
                          InstallMode::passive,
                          {"com.zintaro.math://auth?refreshToken=abc"},
                          {"/LOG", "/DIR=x"},
                          "/P /R /ARGS com.zintaro.math://auth?refreshToken=abc /LOG /DIR=x"}));

struct PowerShellCase {
  std::optional<std::string> system_root;
  InstallMode mode;
  Arguments installer_arguments;
  Arguments program_arguments;
  CommandLine command;
};

class PowerShellInstall : public ::testing::TestWithParam<PowerShellCase> {};

TEST_P(PowerShellInstall, WaitsForTheInstallerThenStartsTheProgram) {
  const auto& c = GetParam();
  // The msi and executable paths are fixed; the PowerShell path comes from system_root, or is the
  // bare powershell.exe when it is nullopt.
  const auto command = powershell_install(
      c.system_root, "C:\\Temp\\zm\\ZinTaroMath_1.0.6.msi", c.mode, c.installer_arguments,
      "C:\\Program Files\\ZinTaro Math\\ZinTaroMath.exe", c.program_arguments);
  EXPECT_EQ(command.program, c.command.program);
  EXPECT_EQ(command.arguments, c.command.arguments);
}

// The prefix shared by every expected PowerShell argument list; the msi path sits inside three
// double quotes on each side.
const Arguments waiting_install = {"-NoProfile",
                                   "-WindowStyle",
                                   "Hidden",
                                   "Start-Process",
                                   "-Wait",
                                   "-FilePath",
                                   "$Env:SYSTEMROOT\\System32\\msiexec.exe",
                                   "-ArgumentList",
                                   "/i,",
                                   "\"\"\"C:\\Temp\\zm\\ZinTaroMath_1.0.6.msi\"\"\""};

// head is taken by value, so waiting_install stays unchanged for the next case.
Arguments with(Arguments head, const Arguments& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The mode flag (/passive, /quiet or /qb+) and the installer arguments come before /promptrestart,
// joined by ", " and ending in ";"; the program's arguments are added as one comma-joined
// -ArgumentList only when there are any.
INSTANTIATE_TEST_SUITE_P(
    Modes, PowerShellInstall,
    ::testing::Values(
        PowerShellCase{
            "C:\\Windows",
            InstallMode::passive,
            {},
            {},
            {"C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe",
             with(waiting_install, {", /passive, /promptrestart;", "Start-Process",
                                    "\"C:\\Program Files\\ZinTaro Math\\ZinTaroMath.exe\""})}},
        PowerShellCase{std::nullopt,
                       InstallMode::quiet,
                       {"INSTALLDIR=D:\\Apps"},
                       {"com.zintaro.math://x", "second"},
                       {"powershell.exe",
                        with(waiting_install,
                             {", /quiet, INSTALLDIR=D:\\Apps, /promptrestart;", "Start-Process",
                              "\"C:\\Program Files\\ZinTaro Math\\ZinTaroMath.exe\"",
                              "-ArgumentList", "com.zintaro.math://x, second"})}},
        PowerShellCase{
            "D:\\Win",
            InstallMode::basic_ui,
            {},
            {},
            {"D:\\Win\\System32\\WindowsPowerShell\\v1.0\\powershell.exe",
             with(waiting_install, {", /qb+, /promptrestart;", "Start-Process",
                                    "\"C:\\Program Files\\ZinTaro Math\\ZinTaroMath.exe\""})}}));

struct DirectCase {
  std::optional<std::string> system_root;
  InstallMode mode;
  CommandLine command;
};

class DirectInstall : public ::testing::TestWithParam<DirectCase> {};

TEST_P(DirectInstall, RunsTheWindowsInstallerAlone) {
  const auto command = msiexec_install(GetParam().system_root, "C:\\T\\p.msi", GetParam().mode);
  EXPECT_EQ(command.program, GetParam().command.program);
  EXPECT_EQ(command.arguments, GetParam().command.arguments);
}

// The same mode flags as the PowerShell route, with the msi path as its own unquoted argument and
// /promptrestart last.
INSTANTIATE_TEST_SUITE_P(
    Modes, DirectInstall,
    ::testing::Values(
        DirectCase{"C:\\Windows",
                   InstallMode::passive,
                   {"C:\\Windows\\System32\\msiexec.exe",
                    {"/i", "C:\\T\\p.msi", "/passive", "/promptrestart"}}},
        DirectCase{std::nullopt,
                   InstallMode::quiet,
                   {"msiexec.exe", {"/i", "C:\\T\\p.msi", "/quiet", "/promptrestart"}}},
        DirectCase{std::nullopt,
                   InstallMode::basic_ui,
                   {"msiexec.exe", {"/i", "C:\\T\\p.msi", "/qb+", "/promptrestart"}}}));

// The task name is built from the executable's name without its extension; the elevated package
// goes in the parent of the temp folder, named after the executable with .msi, and a trailing
// backslash makes no difference.
TEST(ElevatedTask, IsNamedAfterTheExecutableAndFindsThePackageBesideTheFolder) {
  const auto name = elevated_task_name("C:\\Program Files\\ZinTaro Math\\ZinTaroMath.exe");
  EXPECT_EQ(name, "Update ZinTaroMath - Skip UAC");
  EXPECT_EQ(query_task(name).program, "schtasks");
  EXPECT_EQ(query_task(name).arguments, (Arguments{"/QUERY", "/TN", name}));
  EXPECT_EQ(run_task(name).arguments, (Arguments{"/RUN", "/TN", name}));

  const std::string executable = "C:\\Program Files\\ZinTaro Math\\ZinTaroMath.exe";
  EXPECT_EQ(elevated_package_path("C:\\Users\\a\\AppData\\Local\\Temp\\zm-1a2b", executable),
            "C:\\Users\\a\\AppData\\Local\\Temp\\ZinTaroMath.msi");
  EXPECT_EQ(elevated_package_path("C:\\Temp\\zm-1a2b\\", executable), "C:\\Temp\\ZinTaroMath.msi");
}

}  // namespace
}  // namespace zintaro::updater::windows
