#include "platform/windows/wv2_frame_theme.hpp"

// windows.h first (through the header): dwmapi builds on it.
#include <dwmapi.h>

#include <string_view>

namespace zintaro::platform::webview2 {
namespace {

// Windows 10 20H1 and later; MinGW's header does not name it yet. Older systems refuse it and
// keep the light frame.
constexpr DWORD use_immersive_dark_mode = 20;

bool programs_use_dark_theme() {
  DWORD light = 1;
  DWORD size = sizeof(light);
  const LSTATUS read = ::RegGetValueW(
      HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
      L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
  return read == ERROR_SUCCESS && light == 0;
}

}  // namespace

void follow_system_theme(HWND window) {
  const BOOL dark = programs_use_dark_theme() ? TRUE : FALSE;
  ::DwmSetWindowAttribute(window, use_immersive_dark_mode, &dark, sizeof(dark));
}

bool is_theme_change(LPARAM setting) {
  const auto* name = reinterpret_cast<const wchar_t*>(setting);
  return name != nullptr && std::wstring_view(name) == L"ImmersiveColorSet";
}

}  // namespace zintaro::platform::webview2
