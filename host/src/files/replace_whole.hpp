#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "result.hpp"

namespace zintaro::files {

// Puts `bytes` in the place of `file` as a whole: they go to a new file beside it and are on disk
// before that file is renamed over `file`, and the folder's entries are put on disk after. A
// reader sees the old file or the new one, never a part; on failure `file` is as it was and
// nothing is left behind. The new file has `permissions` when given, else the system's default.
//
// The new file's name is "." and 16 random hexadecimal digits and ".tmp": as long for any name
// of `file` (so any name the folder takes can be written), unknown to anyone beforehand, and a
// name that is taken already (a crash's leftover, a link put there) is passed over, never opened.
Status replace_whole(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                     std::optional<std::filesystem::perms> permissions = std::nullopt);

}  // namespace zintaro::files
