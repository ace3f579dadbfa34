/*
 * Cuts outside input down to an excerpt fit for a log line: at most 200 bytes, ended on a
 * character boundary, with control bytes escaped and a count of the bytes cut.
 */
#include "diagnostics/log_excerpt.hpp"

#include <algorithm>
#include <cstdio>

namespace zintaro::diagnostics {
namespace {

bool continues_a_character(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string log_excerpt(std::string_view text) {
  std::size_t kept = std::min(text.size(), log_excerpt_bytes);
  // Never half a UTF-8 character (at most three bytes continue one): the line stays readable.
  for (int back = 0;
       back < 3 && kept > 0 && kept < text.size() && continues_a_character(text[kept]); ++back) {
    --kept;
  }
  std::string shown;
  for (const unsigned char c : text.substr(0, kept)) {
    if (c < 0x20 || c == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    } else {
      shown.push_back(static_cast<char>(c));
    }
  }
  if (kept < text.size()) {
    shown += "...[+" + std::to_string(text.size() - kept) + " bytes]";
  }
  return shown;
}

}  // namespace zintaro::diagnostics
