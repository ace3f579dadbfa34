#pragma once

#include <cstdint>
#include <vector>

#include "assets/asset_table.hpp"
#include "result.hpp"

namespace zintaro::assets {

// The original bytes of one table entry.
Result<std::vector<std::uint8_t>> decompress(const AssetEntry& entry);

}  // namespace zintaro::assets
