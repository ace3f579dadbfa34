#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zintaro::assets {

// One file of the served site as the build step stored it.
struct AssetEntry {
  std::string_view key;  // path from the site root, beginning with "/"
  const std::uint8_t* compressed;
  std::size_t compressed_size;
  std::size_t size;  // decompressed
};

// Entries sorted by key, bytewise.
using AssetTable = std::span<const AssetEntry>;

// Defined by sources that the embed tool generates at build time.
AssetTable site_assets();
AssetTable icon_assets();

}  // namespace zintaro::assets
