#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zintaro::diagnostics {

// How much of a piece of outside input a log line keeps.
inline constexpr std::size_t log_excerpt_bytes = 200;

// Outside input (a request path, an address, a page's text) as a log line may show it: its
// first bytes up to a character boundary, with control bytes escaped, and how many bytes were
// left out. A line stays short however long the input, and input cannot start a line of its own.
std::string log_excerpt(std::string_view text);

}  // namespace zintaro::diagnostics
