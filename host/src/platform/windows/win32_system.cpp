#include <windows.h>

#include <string>

#include "platform/system.hpp"
#include "platform/windows/win32_known_folders.hpp"
#include "platform/windows/win32_text.hpp"
#include "updater/windows_command_line.hpp"

namespace zintaro::platform {
namespace {

using windows::to_utf8;

// "\\?\C:\x" is "C:\x", and "\\?\UNC\server\share" is "\\server\share".
std::wstring without_long_path_prefix(std::wstring path) {
  if (path.starts_with(LR"(\\?\UNC\)")) return LR"(\\)" + path.substr(8);
  if (path.starts_with(LR"(\\?\)")) return path.substr(4);
  return path;
}

}  // namespace

Result<std::filesystem::path> current_executable() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return windows::system_error("the program's own file is unknown");
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(without_long_path_prefix(std::move(path)));
    }
    path.resize(path.size() * 2);  // cut short: a longer path
  }
}

Status start_program(const std::filesystem::path& executable,
                     const std::vector<std::string>& arguments) {
  const std::string program = to_utf8(executable.native());
  // Quoted as the C runtime (CommandLineToArgvW) splits it, so each argument comes back whole.
  auto line = windows::to_wide(updater::windows::command_line({program, arguments}));
  if (!line) return line.error();
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // Inheriting no handle: the new copy holds none of this one's files or pipes.
  if (!::CreateProcessW(executable.c_str(), line.value().data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process)) {
    return windows::system_error("cannot start " + program);
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return Done{};
}

std::filesystem::path download_folder() {
  if (auto downloads = windows::known_folder(FOLDERID_Downloads, "Downloads")) {
    return std::move(downloads).value();
  }
  auto home = windows::known_folder(FOLDERID_Profile, "user's");
  return home ? std::move(home).value() : std::filesystem::path();
}

}  // namespace zintaro::platform
