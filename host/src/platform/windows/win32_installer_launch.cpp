/*
 * Hands an extracted update to Windows. The first top-level regular file with a ".exe" or ".msi"
 * extension, matched regardless of case, decides the way. A setup program is opened through the
 * shell with parameters built by the updater::windows helpers. A package first tries the
 * administrator's scheduled task where the release offers it. Failing that, it tries a PowerShell
 * command, then msiexec directly. Success means an installer was started, or the elevated task ran
 * to exit code 0.
 */
#include "platform/windows/win32_installer_launch.hpp"

#include <windows.h>
// windows.h first: the headers below build on it.
#include <shellapi.h>

#include <algorithm>
#include <cwctype>
#include <optional>
#include <system_error>

#include "platform/windows/win32_handle.hpp"
#include "platform/windows/win32_text.hpp"
#include "updater/windows_command_line.hpp"

namespace zintaro::platform::windows {
namespace {

namespace fs = std::filesystem;
namespace installer = updater::windows;

enum class Kind { setup_program, installer_package };

std::string utf8_path(const fs::path& path) {
  return to_utf8(path.native());
}

// The extension is lowercased, so "Setup.EXE" matches. Any other extension yields nothing and the
// file is skipped.
std::optional<Kind> kind_of(const fs::path& file) {
  std::wstring extension = file.extension().native();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  if (extension == L".exe") return Kind::setup_program;
  if (extension == L".msi") return Kind::installer_package;
  return std::nullopt;
}

// The first call returns the size including the terminator, and the second returns the length
// without it, so the resize drops the trailing null. An unset variable yields nothing.
std::optional<std::string> system_root() {
  const DWORD size = ::GetEnvironmentVariableW(L"SYSTEMROOT", nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring value(size, L'\0');
  value.resize(::GetEnvironmentVariableW(L"SYSTEMROOT", value.data(), size));
  return to_utf8(value);
}

// CreateProcessW needs a writable command-line buffer, hence data() on a local copy. The thread
// handle is closed at once; only the process handle is kept. No handles are inherited, and no
// console window appears.
Result<Handle> start(const installer::CommandLine& command) {
  auto line = to_wide(installer::command_line(command));
  if (!line) return line.error();
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, line.value().data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process)) {
    return system_error("cannot start " + command.program);
  }
  ::CloseHandle(process.hThread);
  return Handle(process.hProcess);
}

// True when the program ran and ended with exit code 0.
bool run_to_success(const installer::CommandLine& command) {
  const auto process = start(command);
  if (!process) return false;
  // Starts at 1, so a failed GetExitCodeProcess never counts as success. The wait itself has no
  // limit.
  DWORD exit_code = 1;
  return ::WaitForSingleObject(process.value().get(), INFINITE) == WAIT_OBJECT_0 &&
         ::GetExitCodeProcess(process.value().get(), &exit_code) && exit_code == 0;
}

// Unlike CreateProcessW, ShellExecuteExW can start a program whose manifest asks for elevation.
Status open_setup_program(const fs::path& setup, const InstallerLaunch& launch) {
  auto parameters = to_wide(installer::setup_parameters(launch.mode, launch.program_arguments,
                                                        launch.installer_arguments));
  if (!parameters) return parameters.error();
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  // NOASYNC returns only once the launch is finished. FLAG_NO_UI shows no error dialog, so a
  // failure surfaces only in the returned status.
  info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  info.lpFile = setup.c_str();
  info.lpParameters = parameters.value().c_str();
  info.nShow = SW_SHOWNORMAL;
  if (!::ShellExecuteExW(&info)) return system_error("cannot start " + utf8_path(setup));
  return Done{};
}

// An administrator may have set up a scheduled task that installs without the elevation prompt;
// it takes the package from a fixed place.
bool ran_elevated_task(const fs::path& package, const fs::path& package_folder,
                       const std::string& executable) {
  const std::string task = installer::elevated_task_name(executable);
  // A missing task or a failed query falls back to the other ways.
  if (!run_to_success(installer::query_task(task))) return false;
  const auto target =
      to_wide(installer::elevated_package_path(utf8_path(package_folder), executable));
  // MOVEFILE_COPY_ALLOWED lets the move cross volumes when the fixed place is on another drive.
  if (!target || !::MoveFileExW(package.c_str(), target.value().c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
    return false;
  }
  return run_to_success(installer::run_task(task));
}

Status install_package(const fs::path& package, const fs::path& package_folder,
                       const InstallerLaunch& launch) {
  const std::string executable = utf8_path(launch.executable);
  if (launch.with_elevated_task && ran_elevated_task(package, package_folder, executable)) {
    return Done{};
  }
  const auto root = system_root();
  const std::string package_path = utf8_path(package);
  // Starting PowerShell is enough to succeed; nothing waits for the install here.
  if (start(installer::powershell_install(root, package_path, launch.mode,
                                          launch.installer_arguments, executable,
                                          launch.program_arguments))) {
    return Done{};
  }
  // Without PowerShell nothing waits for the installer to start the program again.
  auto direct = start(installer::msiexec_install(root, package_path, launch.mode));
  if (!direct) return direct.error();
  return Done{};
}

}  // namespace

// Entries are visited in directory iteration order, and the first regular file of a known kind
// wins. A listing error ends the loop and is reported.
Status start_installer(const fs::path& package_folder, const InstallerLaunch& launch) {
  std::error_code failure;
  for (fs::directory_iterator entry(package_folder, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    if (!entry->is_regular_file()) continue;
    const auto kind = kind_of(entry->path());
    if (kind == Kind::setup_program) return open_setup_program(entry->path(), launch);
    if (kind == Kind::installer_package) {
      return install_package(entry->path(), package_folder, launch);
    }
  }
  if (failure) return Error{"cannot list " + utf8_path(package_folder) + ": " + failure.message()};
  return Error{"the package holds no setup program or installer package"};
}

}  // namespace zintaro::platform::windows
