#include "platform/windows/wv2_page_script.hpp"

#include <cstdio>

namespace zintaro::platform::webview2 {
namespace {

// A script string literal of ASCII text: whatever is not plainly safe is escaped, so no origin
// can end the literal early.
std::string script_literal(std::string_view ascii) {
  std::string literal = "\"";
  for (const char c : ascii) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') ||
                       std::string_view(":/.-_").find(c) != std::string_view::npos;
    if (plain) {
      literal += c;
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
    literal += escaped;
  }
  return literal + "\"";
}

}  // namespace

std::string document_created_script(std::string_view function_source, std::string_view origin) {
  std::string script = "(() => {\n  if (window !== window.top || location.origin !== ";
  script += script_literal(origin);
  script += ") return;\n  (";
  script += function_source;
  script +=
      ")(((channel, send, apply) => (text) => apply(send, channel, [text]))(\n"
      "      window.chrome.webview, window.chrome.webview.postMessage, Reflect.apply));\n"
      "})();\n";
  return script;
}

}  // namespace zintaro::platform::webview2
