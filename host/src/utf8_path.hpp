#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zintaro {

// Paths to and from the UTF-8 text of the page and of the portable modules. std::filesystem's
// own conversions of char text follow the C runtime's narrow encoding, which on Windows is not
// UTF-8 (a Cyrillic folder name would come out garbled or throw).
inline std::filesystem::path path_from_utf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8_of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace zintaro
