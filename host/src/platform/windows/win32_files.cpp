#include <windows.h>

#include <string>

#include "platform/files.hpp"
#include "platform/windows/win32_handle.hpp"
#include "platform/windows/win32_text.hpp"

namespace zintaro::platform {
namespace {

Status write_all(HANDLE file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // WriteFile takes at most a DWORD at a time.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
      return windows::system_error("cannot write");
    }
    bytes = bytes.subspan(written);
  }
  return Done{};
}

}  // namespace

Status write_new_file_durably(const std::filesystem::path& file,
                              std::span<const std::uint8_t> bytes) {
  // CREATE_NEW fails where any entry has the name; a link is not followed but counts as one.
  windows::Handle handle(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                       nullptr));
  if (!handle) return windows::system_error("cannot create the file");
  Status written = write_all(handle.get(), bytes);
  if (written && !::FlushFileBuffers(handle.get())) {
    written = windows::system_error("cannot put the file on disk");
  }
  handle.reset();
  if (!written) ::DeleteFileW(file.c_str());
  return written;
}

// replace_file moves with MOVEFILE_WRITE_THROUGH, which returns only once the move is on disk;
// a folder has nothing of its own left to flush, and Windows offers no call that would.
Status sync_folder(const std::filesystem::path&) {
  return Done{};
}

Status replace_file(const std::filesystem::path& replacement, const std::filesystem::path& target) {
  // Within one folder: never a copy (no MOVEFILE_COPY_ALLOWED), so readers see either file whole.
  if (!::MoveFileExW(replacement.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return windows::system_error("cannot put the new file in place");
  }
  return Done{};
}

bool is_link_or_reparse_point(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}  // namespace zintaro::platform
