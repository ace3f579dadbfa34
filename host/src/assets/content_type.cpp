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

bool is_id3_tag(std::span<const std::uint8_t> bytes) {
  // "ID3", a major version of 2 to 4, a revision, flags, and a size of four 7-bit bytes.
  if (bytes.size() < 10 || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3') return false;
  if (bytes[3] < 2 || bytes[3] > 4 || bytes[4] == 0xff) return false;
  return std::ranges::all_of(bytes.subspan(6, 4), [](std::uint8_t b) { return b < 0x80; });
}

// The length in bytes of the MPEG audio frame whose header starts `bytes`; 0 when the header is
// not one: no sync, or a reserved version, layer, bitrate or sample rate. Free-format frames
// (bitrate index 0) carry no length and count as not recognised.
std::size_t mpeg_frame_length(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xff || (bytes[1] & 0xe0) != 0xe0) return 0;
  const int version = (bytes[1] >> 3) & 0x3;      // 0: MPEG 2.5, 1: reserved, 2: MPEG 2, 3: MPEG 1
  const int layer = 4 - ((bytes[1] >> 1) & 0x3);  // 4 is the reserved layer code 0
  const int bitrate_index = bytes[2] >> 4;
  const int rate_index = (bytes[2] >> 2) & 0x3;
  const bool padded = (bytes[2] >> 1) & 0x1;
  if (version == 1 || layer == 4 || bitrate_index == 0 || bitrate_index == 15 || rate_index == 3) {
    return 0;
  }
  // Kilobits per second by bitrate index 1 to 14: MPEG 1 layers I to III, then MPEG 2 and 2.5
  // layer I, then their layers II and III.
  static constexpr std::array<std::array<int, 14>, 5> kBitrates{{
      {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
      {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
      {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
      {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
      {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
  }};
  static constexpr std::array<int, 3> kMpeg1Rates{44100, 48000, 32000};
  const bool mpeg1 = version == 3;
  const int table = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
  const long bits_per_second = kBitrates[table][bitrate_index - 1] * 1000L;
  const long rate = kMpeg1Rates[rate_index] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  if (layer == 1) return static_cast<std::size_t>((12 * bits_per_second / rate + padded) * 4);
  // Samples per frame over eight: 1152 / 8, or 576 / 8 for layer III of MPEG 2 and 2.5.
  const long factor = layer == 3 && !mpeg1 ? 72 : 144;
  return static_cast<std::size_t>(factor * bits_per_second / rate + padded);
}

// A bare MPEG audio stream: a frame header, and another right where that frame ends. One header
// alone is too weak a sign: a UTF-16 text's byte-order mark FF FE followed by a letter reads as
// one.
bool is_mpeg_audio(std::span<const std::uint8_t> bytes) {
  const std::size_t first = mpeg_frame_length(bytes);
  return first != 0 && first < bytes.size() && mpeg_frame_length(bytes.subspan(first)) != 0;
}

bool is_mp3(std::span<const std::uint8_t> bytes) {
  return is_id3_tag(bytes) || is_mpeg_audio(bytes);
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
