#include "platform/windows/win32_full_screen.hpp"

namespace zintaro::platform::windows {

std::optional<WindowedFrame> cover_monitor(HWND window) {
  WindowedFrame frame{::GetWindowLongPtrW(window, GWL_STYLE), {}};
  frame.placement.length = sizeof(frame.placement);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!::GetWindowPlacement(window, &frame.placement) ||
      !::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
    return std::nullopt;
  }
  // Without caption and borders, and exactly the monitor's size: Windows then treats the window
  // as a full-screen one and keeps the task bar behind it.
  ::SetWindowLongPtrW(window, GWL_STYLE, (frame.style & ~WS_OVERLAPPEDWINDOW) | WS_POPUP);
  const RECT& screen = monitor.rcMonitor;
  ::SetWindowPos(window, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  return frame;
}

void restore_frame(HWND window, const WindowedFrame& frame) {
  // Not yet maximised: a window that says it is would not be maximised again by its placement,
  // and would keep the monitor's size under its caption.
  ::SetWindowLongPtrW(window, GWL_STYLE, frame.style & ~WS_MAXIMIZE);
  ::SetWindowPlacement(window, &frame.placement);
  // The frame drawn again for the style put back.
  ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
}

}  // namespace zintaro::platform::windows
