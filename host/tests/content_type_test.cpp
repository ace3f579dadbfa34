/*
 * Checks content_type_of, which names a media type from a path and the file's leading bytes. The
 * signature cases show that bytes win over the extension: a PNG named .mp3 is still image/png.
 * They also show that MPEG audio is recognised only when a second valid frame header sits exactly
 * one frame length after the first, while reserved, free-format and layer-0 headers are rejected.
 * The extension cases show that bytes matching no signature fall back to the extension, compared
 * case-insensitively and only after the last slash.
 */
#include "assets/content_type.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zintaro::assets {
namespace {

struct TypeCase {
  std::string path;
  std::vector<std::uint8_t> bytes;
  std::string expected;
};

void PrintTo(const TypeCase& c, std::ostream* out) {
  *out << c.path << " -> " << c.expected;
}

const std::vector<std::uint8_t> kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0};
// Bytes that match no signature, so the extension alone decides.
const std::vector<std::uint8_t> kText{'h', 'e', 'l', 'l', 'o'};

// Two MPEG audio frames of `length` bytes, each beginning with `header`.
std::vector<std::uint8_t> frames(std::vector<std::uint8_t> header, std::size_t length) {
  // The buffer is zero-filled except for the two headers at offsets 0 and length. For example,
  // length 417 gives 834 bytes with the second header at offset 417.
  std::vector<std::uint8_t> bytes(2 * length);
  std::ranges::copy(header, bytes.begin());
  std::ranges::copy(header, bytes.begin() + static_cast<std::ptrdiff_t>(length));
  return bytes;
}

// A page of text in UTF-16 with its byte-order mark, little- or big-endian.
std::vector<std::uint8_t> utf16(bool little_endian) {
  std::vector<std::uint8_t> bytes =
      little_endian ? std::vector<std::uint8_t>{0xff, 0xfe} : std::vector<std::uint8_t>{0xfe, 0xff};
  // 200 repetitions of "hello " at two bytes a character, plus the two-byte mark, gives 2402
  // bytes. With a .txt name this is text/plain; without one, the leading bytes alone are not taken
  // for any type.
  for (int i = 0; i < 200; ++i) {
    for (const char c : std::string("hello ")) {
      bytes.push_back(little_endian ? c : 0);
      bytes.push_back(little_endian ? 0 : c);
    }
  }
  return bytes;
}

class ContentTypeOf : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ContentTypeOf, NamesTheMediaType) {
  // Compares the media type for the case's path and bytes with the expected one.
  EXPECT_EQ(content_type_of(GetParam().path, GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Signatures, ContentTypeOf,
    ::testing::Values(
        TypeCase{"/images/logo.png", kPng, "image/png"},
        TypeCase{"/images/logo", kPng, "image/png"}, TypeCase{"/misnamed.mp3", kPng, "image/png"},
        TypeCase{"/fonts/Rubik-Bold.ttf", {0x00, 0x01, 0x00, 0x00, 0x00}, "font/ttf"},
        TypeCase{"/font", {'t', 'r', 'u', 'e', 0x00}, "font/ttf"},
        TypeCase{"/tones/beep.bin", {'I', 'D', '3', 4, 0, 0, 0, 0, 0x02, 0x01}, "audio/mpeg"},
        // MPEG 1 layer III, 128 kbit/s at 44.1 kHz: 417 bytes a frame, 418 padded.
        TypeCase{"/frame", frames({0xff, 0xfb, 0x90, 0x64}, 417), "audio/mpeg"},
        TypeCase{"/frame", frames({0xff, 0xfb, 0x92, 0x64}, 418), "audio/mpeg"},
        // MPEG 2 layer III, 64 kbit/s at 22.05 kHz; MPEG 1 layer I, 32 kbit/s.
        TypeCase{"/frame", frames({0xff, 0xf3, 0x80, 0xc4}, 208), "audio/mpeg"},
        TypeCase{"/frame", frames({0xff, 0xff, 0x10, 0x00}, 32), "audio/mpeg"},
        // A frame header not followed by the next where the frame ends.
        TypeCase{"/frame", frames({0xff, 0xfb, 0x90, 0x64}, 416), "application/octet-stream"},
        TypeCase{"/frame", {0xff, 0xfb, 0x90, 0x64}, "application/octet-stream"},
        // AAC (ADTS) shares the sync bits but has layer 0.
        TypeCase{"/adts", frames({0xff, 0xf1, 0x50, 0x80}, 417), "application/octet-stream"},
        TypeCase{"/reserved-version", frames({0xff, 0xeb, 0x90, 0x64}, 417),
                 "application/octet-stream"},
        TypeCase{"/reserved-bitrate", frames({0xff, 0xfb, 0xf0, 0x64}, 417),
                 "application/octet-stream"},
        TypeCase{"/reserved-rate", frames({0xff, 0xfb, 0x9c, 0x64}, 417),
                 "application/octet-stream"},
        TypeCase{"/free-format", frames({0xff, 0xfb, 0x00, 0x64}, 417), "application/octet-stream"},
        // Text that merely begins like a signature.
        TypeCase{"/notes.txt", utf16(true), "text/plain"},
        TypeCase{"/notes.txt", utf16(false), "text/plain"},
        TypeCase{"/notes", utf16(true), "application/octet-stream"},
        TypeCase{"/id3.txt", {'I', 'D', '3', ' ', 't', 'a', 'g', 's', ' ', '!'}, "text/plain"},
        TypeCase{"/short.png", {0x89, 'P'}, "image/png"},
        TypeCase{"/short", {0x89, 'P'}, "application/octet-stream"}));

// Here every case's bytes match no signature, so only the extension and its position decide; an
// empty file named .txt still gets text/plain.
INSTANTIATE_TEST_SUITE_P(
    Extensions, ContentTypeOf,
    ::testing::Values(TypeCase{"/index.html", kText, "text/html"},
                      TypeCase{"/assets/index-abc123.js", kText, "text/javascript"},
                      TypeCase{"/css/global.css", kText, "text/css"},
                      TypeCase{"/data.json", kText, "application/json"},
                      TypeCase{"/art.svg", kText, "image/svg+xml"},
                      TypeCase{"/fonts/a.woff2", kText, "font/woff2"},
                      TypeCase{"/LOGO.PNG", kText, "image/png"},
                      TypeCase{"/notes.txt", {}, "text/plain"},
                      TypeCase{"/archive.zip", kText, "application/octet-stream"},
                      TypeCase{"/noextension", kText, "application/octet-stream"},
                      TypeCase{"/dir.v2/file", kText, "application/octet-stream"},
                      TypeCase{"/trailing.", kText, "application/octet-stream"}));

}  // namespace
}  // namespace zintaro::assets
