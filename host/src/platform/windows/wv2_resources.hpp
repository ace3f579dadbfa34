#pragma once

#include <windows.h>
// windows.h first: the headers below build on it.
#include <WebView2.h>

#include <string>

#include "platform/main_window.hpp"

namespace zintaro::platform::webview2 {

// Hands every request of `origin` (the page, its frames and its workers) to `handler` and answers
// it with what the handler gives; nothing of that origin ever reaches the network. Before the
// first navigation.
HRESULT serve_private_origin(ICoreWebView2Environment* environment, ICoreWebView2* view,
                             const std::string& origin, SchemeHandler handler);

}  // namespace zintaro::platform::webview2
