/*
 * Checks log_excerpt against a table. Text up to 200 bytes passes through with control bytes
 * written as \xNN escapes. Longer text is cut to at most 200 bytes without splitting a UTF-8
 * character, and the number of bytes left out is appended.
 */
#include "diagnostics/log_excerpt.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zintaro::diagnostics {
namespace {

std::string times(int count, const std::string& text) {
  std::string repeated;
  for (int i = 0; i < count; ++i)
    repeated += text;
  return repeated;
}

TEST(LogExcerpt, KeepsTheBeginningOnACharacterBoundaryAndSaysHowMuchWasLeftOut) {
  // Worked case: "a" plus 51 four-byte emoji is 205 bytes. Forty-nine emoji end at byte 197 and a
  // fiftieth would end at 201, so 197 bytes stay and 8 are reported.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"programs", "programs"},
      {"", ""},
      {"a\nb\x1b\x7f", "a\\x0ab\\x1b\\x7f"},
      {std::string(200, 'x'), std::string(200, 'x')},
      {std::string(201, 'x'), std::string(200, 'x') + "...[+1 bytes]"},
      {std::string(1'000'000, 'x'), std::string(200, 'x') + "...[+999800 bytes]"},
      // Byte 200 would split a letter: the letter goes whole to the part left out.
      {"a" + times(100, "Б"), "a" + times(99, "Б") + "...[+2 bytes]"},
      {times(51, "😀"), times(50, "😀") + "...[+4 bytes]"},
      {"a" + times(51, "😀"), "a" + times(49, "😀") + "...[+8 bytes]"},
  };
  for (const auto& [text, shown] : cases)
    EXPECT_EQ(log_excerpt(text), shown) << text.size() << " bytes";
}

}  // namespace
}  // namespace zintaro::diagnostics
