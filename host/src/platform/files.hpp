#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "result.hpp"

namespace zintaro::platform {

// Creates `file`, which must not exist yet (a link in its place counts as existing), writes
// `bytes` and returns once they are on disk. On failure nothing is left behind, and the error
// is the system's text.
Status write_new_file_durably(const std::filesystem::path& file,
                              std::span<const std::uint8_t> bytes);

// Puts the folder's own entries (a rename inside it) on disk.
Status sync_folder(const std::filesystem::path& folder);

}  // namespace zintaro::platform
