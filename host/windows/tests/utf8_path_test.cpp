#include "utf8_path.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zintaro {
namespace {

// "C:\Users\Бат\Downloads\Нэмэх 1.pdf" in UTF-8, as the page and the bridge hold it.
constexpr char utf8_text[] =
    "C:\\Users\\\xd0\x91\xd0\xb0\xd1\x82\\Downloads\\"
    "\xd0\x9d\xd1\x8d\xd0\xbc\xd1\x8d\xd1\x85 1.pdf";
constexpr wchar_t wide_text[] = L"C:\\Users\\Бат\\Downloads\\Нэмэх 1.pdf";

TEST(Utf8Path, ReadsAndWritesUtf8WhateverTheRuntimesNarrowEncoding) {
  EXPECT_EQ(path_from_utf8(utf8_text).native(), wide_text);
  EXPECT_EQ(utf8_of(std::filesystem::path(wide_text)), utf8_text);
  // What the helpers are for: the library's own conversion of char text is not UTF-8 here.
  EXPECT_NE(std::filesystem::path(std::string(utf8_text)).native(), wide_text);
}

}  // namespace
}  // namespace zintaro
