#pragma once

#include <windows.h>
// windows.h first: the headers below build on it.
#include <WebView2.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zintaro::platform::webview2 {

// Why the web view could not be made, and whether installing the WebView2 runtime would help.
struct CreationFailure {
  std::string reason;
  bool runtime_missing = false;
};

// The failure a WebView2 call's `result` stands for.
CreationFailure creation_failure(std::string_view what, HRESULT result);

using EnvironmentCreated = std::function<void(HRESULT result, ICoreWebView2Environment* created)>;

// Loads WebView2Loader.dll from the executable's folder and starts creating the environment: its
// data in the user's local application-data folder under `identifier`, the browser's own
// features that would talk to the network or show their own windows turned off. `created` is
// called later, on this thread, from its message loop. A failure to start comes back at once.
std::optional<CreationFailure> start_environment(const std::string& identifier,
                                                 EnvironmentCreated created);

// Tells the user, in a message box owned by `owner`, that the WebView2 runtime is missing and
// where to get it.
void show_runtime_missing(HWND owner, const std::wstring& title);

}  // namespace zintaro::platform::webview2
