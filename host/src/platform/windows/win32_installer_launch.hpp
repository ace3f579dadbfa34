#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "result.hpp"
#include "updater/windows_installer.hpp"

namespace zintaro::platform::windows {

struct InstallerLaunch {
  std::filesystem::path executable;            // this program, started again after the install
  std::vector<std::string> program_arguments;  // what this program was started with
  bool with_elevated_task = false;
  updater::windows::InstallMode mode = updater::windows::InstallMode::passive;
  std::vector<std::string> installer_arguments;
};

// Hands the first setup program (".exe") or Windows Installer package (".msi") at the top of
// the extracted package folder to Windows. Success means the installer runs and this program
// should end with exit code 0 to let it replace the executable. A folder without either is an
// error: reporting it done would make every start download and relaunch again.
Status start_installer(const std::filesystem::path& package_folder, const InstallerLaunch& launch);

}  // namespace zintaro::platform::windows
