#include "assets/content_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace zintaro::assets {
namespace {

bool starts_with(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool is_png(std::span<const std::uint8_t> bytes) {
  static constexpr std::array<std::uint8_t, 8> signature{0x89, 'P',  'N',  'G',
                                                         '\r', '\n', 0x1a, '\n'};
  return starts_with(bytes, signature);
}

bool is_truetype(std::span<const std::uint8_t> bytes) {
  static constexpr std::array<std::uint8_t, 4> version_1{0x00, 0x01, 0x00, 0x00};
  static constexpr std::array<std::uint8_t, 4> apple{'t', 'r', 'u', 'e'};
  return starts_with(bytes, version_1) || starts_with(bytes, apple);
}

bool is_mp3(std::span<const std::uint8_t> bytes) {
  static constexpr std::array<std::uint8_t, 3> id3_tag{'I', 'D', '3'};
  if (starts_with(bytes, id3_tag)) return true;
  // A bare MPEG audio frame: 11 sync bits, a version other than the reserved one, and a layer
  // other than 0 (layer 0 is how AAC's ADTS header begins).
  if (bytes.size() < 2 || bytes[0] != 0xff || (bytes[1] & 0xe0) != 0xe0) return false;
  const int version = (bytes[1] >> 3) & 0x3;
  const int layer = (bytes[1] >> 1) & 0x3;
  return version != 1 && layer != 0;
}

std::string lower_extension(std::string_view path) {
  const auto slash = path.find_last_of('/');
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return {};
  std::string extension(name.substr(dot + 1));
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kTypesByExtension{{
    {"html", "text/html"},       {"htm", "text/html"},
    {"js", "text/javascript"},   {"mjs", "text/javascript"},
    {"css", "text/css"},         {"json", "application/json"},
    {"map", "application/json"}, {"txt", "text/plain"},
    {"svg", "image/svg+xml"},    {"png", "image/png"},
    {"jpg", "image/jpeg"},       {"jpeg", "image/jpeg"},
    {"webp", "image/webp"},      {"ico", "image/vnd.microsoft.icon"},
    {"ttf", "font/ttf"},         {"otf", "font/otf"},
    {"woff", "font/woff"},       {"woff2", "font/woff2"},
    {"mp3", "audio/mpeg"},       {"wasm", "application/wasm"},
}};

}  // namespace

std::string_view content_type_of(std::string_view path, std::span<const std::uint8_t> bytes) {
  if (is_png(bytes)) return "image/png";
  if (is_truetype(bytes)) return "font/ttf";
  if (is_mp3(bytes)) return "audio/mpeg";
  const std::string extension = lower_extension(path);
  for (const auto& [known, type] : kTypesByExtension) {
    if (known == extension) return type;
  }
  return "application/octet-stream";
}

}  // namespace zintaro::assets
