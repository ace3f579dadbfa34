/*
 * Decides what frames may load and what a request for a new window becomes. It does this by
 * case-insensitive prefix tests of the address against the private origin and the web schemes.
 */
#include "navigation/navigation_policy.hpp"

#include <algorithm>
#include <cctype>

namespace zintaro::navigation {
namespace {

// Compares byte by byte through tolower on unsigned values. A prefix longer than the text never
// matches.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool is_within_origin(std::string_view uri, std::string_view origin) {
  if (!starts_with_ignoring_case(uri, origin)) return false;
  // "zintaro://app.localhost.example.org" shares the prefix but is another host.
  return uri.size() == origin.size() ||
         std::string_view("/?#").find(uri[origin.size()]) != std::string_view::npos;
}

Verdict verdict_for_navigation(std::string_view uri, std::string_view origin) {
  if (is_within_origin(uri, origin) || uri == "about:blank" || uri == "about:srcdoc") {
    return Verdict::allow;
  }
  return Verdict::refuse;
}

bool shows_response(std::string_view mime_type, bool top_frame, bool view_can_show) {
  if (!view_can_show) return false;
  // A frame below the top one shows whatever the view can. The top frame needs the type to be
  // exactly text/html in any case, so the length must match as well as the prefix.
  return !top_frame || (mime_type.size() == std::string_view("text/html").size() &&
                        starts_with_ignoring_case(mime_type, "text/html"));
}

Verdict verdict_for_new_window(std::string_view uri) {
  if (starts_with_ignoring_case(uri, "https://") || starts_with_ignoring_case(uri, "http://")) {
    return Verdict::open_in_browser;
  }
  return Verdict::refuse;
}

}  // namespace zintaro::navigation
