#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "assets/asset_table.hpp"

namespace zintaro::assets {

// Generated from tests/fixture_site by the embed tool, like the real site.
AssetTable fixture_assets();

}  // namespace zintaro::assets

namespace zintaro::testing {

inline std::vector<std::uint8_t> fixture_file(std::string_view key) {
  std::ifstream in(std::filesystem::path(FIXTURE_SITE_DIR) / key.substr(1), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace zintaro::testing
