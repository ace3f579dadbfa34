#include "instance/hand_over.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zintaro::instance {
namespace {

TEST(HandOverTest, TellsUtf8FromOtherBytes) {
  for (const std::string text : {"", "com.zintaro.math://?fullName=Болд", "Ә ә Ұ ұ 😀"}) {
    EXPECT_TRUE(is_utf8(text)) << text;
  }
  const std::vector<std::string> broken = {
      "\xff",              // never a lead byte
      "\xd0",              // cut short
      "\xc0\xaf",          // overlong "/"
      "\xed\xa0\x80",      // a surrogate
      "\xf4\x90\x80\x80",  // past U+10FFFF
      "a\x80z",            // a continuation without a lead
  };
  for (const auto& text : broken)
    EXPECT_FALSE(is_utf8(text)) << testing::PrintToString(text);
}

TEST(HandOverTest, FramesTheFirstArgumentWithALineFeedWithinTheCap) {
  EXPECT_EQ(hand_over_message("").value(), "\n");
  EXPECT_EQ(hand_over_message("com.zintaro.math://?a=1").value(), "com.zintaro.math://?a=1\n");
  const std::string longest(max_hand_over_bytes - 1, 'x');
  EXPECT_EQ(hand_over_message(longest).value().size(), max_hand_over_bytes);

  EXPECT_EQ(hand_over_message(longest + "x").error().message,
            "the message is longer than 65536 bytes");
  EXPECT_EQ(hand_over_message("a\xff").error().message, "the argument is not UTF-8 text");
  EXPECT_EQ(hand_over_message("a\nb").error().message, "the argument holds a line feed");
}

std::string read_from(const std::vector<std::string>& chunks, std::size_t* taken = nullptr) {
  HandOverReader reader;
  std::size_t count = 0;
  for (const auto& chunk : chunks) {
    ++count;
    if (!reader.add(chunk)) break;
  }
  if (taken != nullptr) *taken = count;
  auto text = reader.text();
  return text ? text.value() : "error: " + text.error().message;
}

TEST(HandOverTest, ReadsUpToTheLineFeedFromChunksOfAnySize) {
  std::size_t taken = 0;
  EXPECT_EQ(read_from({"com.zin", "taro.math://?a", "=1\n"}, &taken), "com.zintaro.math://?a=1");
  EXPECT_EQ(taken, 3u);
  EXPECT_EQ(read_from({"\n"}), "");
  // What follows the line feed is not read.
  EXPECT_EQ(read_from({"a\nb", "more"}, &taken), "a");
  EXPECT_EQ(taken, 1u);
  // A stream that ends without a line feed keeps its last character.
  EXPECT_EQ(read_from({"abc"}), "abc");
  EXPECT_EQ(read_from({}), "");
  // A character split between two reads is whole again.
  EXPECT_EQ(read_from({"\xd0", "\x91\n"}), "Б");
}

TEST(HandOverTest, StopsAtTheCapAndRefusesWhatIsNotUtf8) {
  const std::string chunk(8192, 'x');
  std::size_t taken = 0;
  const std::vector<std::string> endless(100, chunk);
  EXPECT_EQ(read_from(endless, &taken), "error: the message is longer than 65536 bytes");
  EXPECT_EQ(taken, 8u);
  // Exactly the cap, line feed included, is still a message.
  EXPECT_EQ(read_from({std::string(max_hand_over_bytes - 1, 'y') + "\n"}).size(),
            max_hand_over_bytes - 1);
  EXPECT_EQ(read_from({"a\xff\n"}), "error: the message is not UTF-8 text");
}

}  // namespace
}  // namespace zintaro::instance
