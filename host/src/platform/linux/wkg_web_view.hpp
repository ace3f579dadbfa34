#pragma once

#include <webkit2/webkit2.h>

#include "platform/linux/glib_handles.hpp"
#include "platform/linux/wkg_scheme.hpp"
#include "platform/main_window.hpp"

namespace zintaro::platform::gtk {

// A web context whose data lives in per-user folders named after the identifier, serving the
// private scheme from `service`.
GObjectPtr<WebKitWebContext> create_web_context(const WindowSpec& config, SchemeService& service);

// The program's web view (a floating reference): autoplay allowed, no developer tools, frames
// kept within `origin`, new windows sent to the system browser.
WebKitWebView* create_web_view(WebKitWebContext* context, const WindowSpec& config,
                               const std::string& origin);

}  // namespace zintaro::platform::gtk
