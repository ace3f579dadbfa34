#pragma once

#include <windows.h>
// windows.h first: the headers below build on it.
#include <WebView2.h>

#include <string>

namespace zintaro::platform::webview2 {

// Turns off what the program does not offer: developer tools, the browser's context menus,
// status bar and zoom, saved passwords and form entries, and files dropped from other programs
// (the window takes them; the page never sees them). Parts an older runtime lacks stay as they are.
void configure_web_view(ICoreWebView2Controller* controller, ICoreWebView2* view);

// Keeps the top document and every frame within `origin`, sends what asks for a new window to the
// system browser when it is a web address, and refuses downloads.
HRESULT guard_navigation(ICoreWebView2* view, const std::string& origin);

}  // namespace zintaro::platform::webview2
