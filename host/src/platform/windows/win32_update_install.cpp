/*
 * Starts the installer for a downloaded package in passive mode. It reports that the installer,
 * not this process, finishes the update. The program's executable, arguments and elevated-task
 * choice pass through unchanged, and no extra installer arguments are added.
 */
#include "platform/update_install.hpp"
#include "platform/windows/win32_installer_launch.hpp"

namespace zintaro::platform {

// The installer shows its progress only, asks nothing and starts the program again.
Result<Installed> install_update(const std::filesystem::path& package_folder,
                                 const UpdateInstall& install) {
  const auto started =
      windows::start_installer(package_folder, {.executable = install.executable,
                                                .program_arguments = install.program_arguments,
                                                .with_elevated_task = install.with_elevated_task,
                                                .mode = updater::windows::InstallMode::passive,
                                                .installer_arguments = {}});
  // A launch failure is wrapped in a user-facing sentence, with the launcher's own message after
  // the colon.
  if (!started) return Error{"Unable to install the new version: " + started.error().message};
  return Installed::by_installer;
}

}  // namespace zintaro::platform
