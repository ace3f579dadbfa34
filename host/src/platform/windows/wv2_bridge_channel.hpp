#pragma once

#include <windows.h>
// windows.h first: the headers below build on it.
#include <WebView2.h>

#include <functional>
#include <string>

#include "platform/main_window.hpp"

namespace zintaro::platform::webview2 {

// Has WebView2 run the bridge's initial function at the creation of each document, in the top
// frame of `origin`'s pages only. `added` gets the outcome, on this thread; navigate after it.
HRESULT add_bridge_script(ICoreWebView2* view, const std::string& function_source,
                          const std::string& origin, std::function<void(HRESULT result)> added);

// Hands every message the top-level document posts on the channel to `handler`, with the
// sending document's address.
HRESULT connect_bridge_channel(ICoreWebView2* view, MessageHandler handler);

}  // namespace zintaro::platform::webview2
