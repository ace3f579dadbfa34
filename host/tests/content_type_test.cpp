#include "assets/content_type.hpp"

#include <gtest/gtest.h>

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
const std::vector<std::uint8_t> kText{'h', 'e', 'l', 'l', 'o'};

class ContentTypeOf : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ContentTypeOf, NamesTheMediaType) {
  EXPECT_EQ(content_type_of(GetParam().path, GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Signatures, ContentTypeOf,
    ::testing::Values(TypeCase{"/images/logo.png", kPng, "image/png"},
                      TypeCase{"/images/logo", kPng, "image/png"},
                      TypeCase{"/misnamed.mp3", kPng, "image/png"},
                      TypeCase{"/fonts/Rubik-Bold.ttf", {0x00, 0x01, 0x00, 0x00, 0x00}, "font/ttf"},
                      TypeCase{"/font", {'t', 'r', 'u', 'e', 0x00}, "font/ttf"},
                      TypeCase{"/tones/beep.bin", {'I', 'D', '3', 0x04}, "audio/mpeg"},
                      TypeCase{"/frame", {0xff, 0xfb, 0x90, 0x64}, "audio/mpeg"},
                      TypeCase{"/frame", {0xff, 0xf3, 0x90, 0x64}, "audio/mpeg"},
                      // AAC (ADTS) shares the sync bits but has layer 0.
                      TypeCase{"/adts", {0xff, 0xf1, 0x50, 0x80}, "application/octet-stream"},
                      TypeCase{"/reserved-version", {0xff, 0xeb, 0x90}, "application/octet-stream"},
                      TypeCase{"/short.png", {0x89, 'P'}, "image/png"},
                      TypeCase{"/short", {0x89, 'P'}, "application/octet-stream"}));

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
