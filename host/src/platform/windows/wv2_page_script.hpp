#pragma once

#include <string>
#include <string_view>

// Portable: no Windows header, so the Linux tests run it too.
namespace zintaro::platform::webview2 {

// What WebView2 runs at the creation of every document, frames and other origins included: it
// calls the bridge's `function_source` only in the top frame of `origin`'s pages, with a function
// that posts one string on the web view's message channel. That function holds the channel and
// Reflect.apply as they were before any page script ran, so a page that later replaces
// postMessage or Reflect.apply neither sees what it posts nor stops it. `origin` is ASCII
// ("https://app.localhost").
std::string document_created_script(std::string_view function_source, std::string_view origin);

}  // namespace zintaro::platform::webview2
