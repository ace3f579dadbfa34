#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "result.hpp"

namespace zintaro::updater {

struct ExtractLimits {
  std::size_t max_entries = 1000;
  std::uint64_t max_bytes = 512ull << 20;  // all files together, as extracted
};

// Extracts a ZIP archive into a new folder under `parent` that only this user may enter, and
// returns the folder. Every entry is checked before anything is written: names with "..", absolute
// names, links and other special files are refused, as are archives beyond the limits.
Result<std::filesystem::path> extract_package(std::span<const std::uint8_t> archive,
                                              const std::filesystem::path& parent,
                                              const ExtractLimits& limits);

}  // namespace zintaro::updater
