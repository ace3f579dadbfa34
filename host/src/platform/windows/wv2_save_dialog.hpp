#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/main_window.hpp"

namespace zintaro::platform::webview2 {

// Shows the system's save dialog, modal to `owner`, and returns the chosen file's full path, or
// nothing when the user cancelled (or the dialog could not be shown). Runs on the window's thread,
// which must be in a single-threaded COM apartment.
std::optional<std::string> ask_save_path(HWND owner, const SaveDialogRequest& request);

}  // namespace zintaro::platform::webview2
