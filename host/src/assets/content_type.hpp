#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zintaro::assets {

// Media type of a served file: from its leading bytes where the format has a signature
// (PNG, TrueType, MP3), otherwise from the extension of `path`.
std::string_view content_type_of(std::string_view path, std::span<const std::uint8_t> bytes);

}  // namespace zintaro::assets
