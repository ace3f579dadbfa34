/*
 * Resolves a shell known folder to a path, and reports a failing HRESULT as an error that names
 * the folder.
 */
#include "platform/windows/win32_known_folders.hpp"

#include <string>

#include "platform/windows/win32_text.hpp"

namespace zintaro::platform::windows {

Result<std::filesystem::path> known_folder(REFKNOWNFOLDERID id, std::string_view name) {
  PWSTR path = nullptr;
  const HRESULT found = ::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path);
  // The path copies the shell's buffer before it is freed. On failure the path stays empty and is
  // never returned.
  std::filesystem::path folder(SUCCEEDED(found) && path != nullptr ? path : L"");
  ::CoTaskMemFree(path);  // allocated even when the call fails
  if (FAILED(found)) {
    return system_error("the " + std::string(name) + " folder is unknown",
                        static_cast<DWORD>(found));
  }
  return folder;
}

}  // namespace zintaro::platform::windows
