#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command lines that hand a downloaded installer to Windows. Pure text: paths are Windows
// paths, and starting the programs is the Windows backend's job.
namespace zintaro::updater::windows {

enum class InstallMode { passive, quiet, basic_ui };

struct CommandLine {
  std::string program;
  std::vector<std::string> arguments;
};

// A setup program started through the shell's "open" verb: its parameters as one text.
std::string setup_parameters(InstallMode mode, std::span<const std::string> program_arguments,
                             std::span<const std::string> installer_arguments);

// The scheduled task that installs without the elevation prompt, named after the executable.
std::string elevated_task_name(std::string_view executable_path);
CommandLine query_task(std::string_view task_name);
CommandLine run_task(std::string_view task_name);

// Where the elevated task expects the package: beside the extraction folder, named like the
// executable with the extension "msi".
std::string elevated_package_path(std::string_view extraction_folder,
                                  std::string_view executable_path);

// PowerShell waits for the Windows Installer and then starts the program again.
// `system_root` is the SYSTEMROOT variable, when it is set.
CommandLine powershell_install(std::optional<std::string_view> system_root,
                               std::string_view package_path, InstallMode mode,
                               std::span<const std::string> installer_arguments,
                               std::string_view executable_path,
                               std::span<const std::string> program_arguments);

// The Windows Installer alone, when PowerShell cannot start; the program is not started again.
CommandLine msiexec_install(std::optional<std::string_view> system_root,
                            std::string_view package_path, InstallMode mode);

}  // namespace zintaro::updater::windows
