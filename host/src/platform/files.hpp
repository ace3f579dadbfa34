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

// Puts `replacement` in the place of `target` (an existing file or none) in one step, within one
// folder: a reader sees the old file or the new one, never a part of either.
Status replace_file(const std::filesystem::path& replacement, const std::filesystem::path& target);

// Whether `path` is a link (on Windows, any reparse point: a junction, a mount point); false
// when nothing is there.
bool is_link_or_reparse_point(const std::filesystem::path& path);

}  // namespace zintaro::platform
