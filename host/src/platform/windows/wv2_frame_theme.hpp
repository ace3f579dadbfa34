#pragma once

#include <windows.h>

namespace zintaro::platform::webview2 {

// Draws the window's frame light or dark as the user's setting for programs says; call again
// whenever `is_theme_change` says the setting may have changed.
void follow_system_theme(HWND window);

// Whether a WM_SETTINGCHANGE with this LPARAM is about the light or dark setting.
bool is_theme_change(LPARAM setting);

}  // namespace zintaro::platform::webview2
