#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "platform/main_window.hpp"

namespace zintaro::platform::gtk {

// What the private scheme's requests are answered with; must outlive the web context.
struct SchemeService {
  SchemeHandler handler;
  std::string origin;  // sent back as the allowed origin of every response
};

// Registers `scheme` as a secure, CORS-enabled scheme of `context` answered by `service`.
void register_private_scheme(WebKitWebContext* context, const std::string& scheme,
                             SchemeService& service);

}  // namespace zintaro::platform::gtk
