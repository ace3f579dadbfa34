#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "result.hpp"

namespace zintaro::instance {

// A link with a sign-in is a few kilobytes; anything far longer is not one.
inline constexpr std::size_t max_hand_over_bytes = 64 * 1024;

bool is_utf8(std::string_view text);

// What a later copy sends: its first argument in UTF-8 and a line feed.
Result<std::string> hand_over_message(std::string_view first_argument);

// Gathers one message from the bytes of a connection as they arrive.
class HandOverReader {
 public:
  // Takes the next bytes; false once nothing more is wanted (the line ended, or it is too long).
  bool add(std::string_view bytes);
  // The text without its line feed; also what a connection that ended early brought.
  Result<std::string> text() const;

 private:
  std::string received_;
  bool complete_ = false;
  bool too_long_ = false;
};

}  // namespace zintaro::instance
