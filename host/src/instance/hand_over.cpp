/*
 * Frames and checks the text one copy hands to another: one line of UTF-8 ending in a line feed,
 * at most max_hand_over_bytes including the line feed. hand_over_message builds that line on the
 * sending side. HandOverReader rebuilds it from chunks on the receiving side, and text checks the
 * UTF-8 only once every byte is in.
 */
#include "instance/hand_over.hpp"

#include <cstdint>

namespace zintaro::instance {
namespace {

Error too_long() {
  return Error{"the message is longer than " + std::to_string(max_hand_over_bytes) + " bytes"};
}

}  // namespace

bool is_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    // ASCII bytes pass one at a time. Any other lead byte sets the sequence length and its payload
    // bits, and a stray continuation byte or a lead of 0xF8 and up fails at once.
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Examples: C0 80 decodes to 0, under 0x80, so it is overlong; ED A0 80 is U+D800; F4 90 80 80
    // is 0x110000.
    if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
      return false;
    }
    i += length;
  }
  return true;
}

Result<std::string> hand_over_message(std::string_view first_argument) {
  if (first_argument.size() + 1 > max_hand_over_bytes) return too_long();
  if (!is_utf8(first_argument)) return Error{"the argument is not UTF-8 text"};
  // A line feed inside would end the message early on the other side.
  if (first_argument.find('\n') != std::string_view::npos) {
    return Error{"the argument holds a line feed"};
  }
  return std::string(first_argument) + '\n';
}

bool HandOverReader::add(std::string_view bytes) {
  if (complete_ || too_long_) return false;
  const auto end = bytes.find('\n');
  const std::string_view line = bytes.substr(0, end);
  // The line feed counts toward the limit: of 65536 bytes, at most 65535 may be text. Bytes after
  // the first line feed in a chunk are ignored.
  if (received_.size() + line.size() > max_hand_over_bytes - 1) {
    too_long_ = true;
    return false;
  }
  received_.append(line);
  complete_ = end != std::string_view::npos;
  return !complete_;
}

Result<std::string> HandOverReader::text() const {
  if (too_long_) return too_long();
  if (!is_utf8(received_)) return Error{"the message is not UTF-8 text"};
  return received_;
}

}  // namespace zintaro::instance
