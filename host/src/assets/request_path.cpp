/*
 * Turns a raw request path into the site path that the asset server compares with its table keys,
 * decoding percent-escapes without ever rejecting input.
 */
#include "assets/request_path.hpp"

#include <optional>

namespace zintaro::assets {
namespace {

std::optional<int> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Malformed escapes stay as they are, as browsers leave them.
std::string percent_decode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Two characters must follow the '%'. A '%' in either of the last two positions is copied as
    // it is; for example, "a%4" stays "a%4".
    if (text[i] == '%' && i + 2 < text.size()) {
      const auto high = hex_value(text[i + 1]);
      const auto low = hex_value(text[i + 2]);
      if (high && low) {
        // For example, "%20" becomes a space and "%2F" becomes '/', so an escaped slash acts as a
        // separator in the key.
        decoded.push_back(static_cast<char>(*high * 16 + *low));
        i += 2;
        continue;
      }
    }
    decoded.push_back(text[i]);
  }
  return decoded;
}

}  // namespace

std::string site_path_of(std::string_view request_path) {
  std::string_view path = request_path.substr(0, request_path.find_first_of("?#"));
  // Only one slash is dropped: "/docs//" becomes "/docs/", and "/" becomes empty, which maps to
  // the start page below.
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string decoded = percent_decode(path);
  if (decoded.empty()) return "index.html";
  if (decoded.front() == '/') decoded.erase(0, 1);
  return decoded;
}

}  // namespace zintaro::assets
