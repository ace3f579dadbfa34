#pragma once

#include <windows.h>

#include <optional>

namespace zintaro::platform::windows {

// What a window was before it covered its monitor: its style, and its placement (where it goes
// back to, and whether maximised).
struct WindowedFrame {
  LONG_PTR style = 0;
  WINDOWPLACEMENT placement{};
};

// Makes `window` a borderless one over the whole of the monitor it is most on, the task bar
// included, and gives what it was; nothing, and no change, where that cannot be read.
std::optional<WindowedFrame> cover_monitor(HWND window);

// Puts `window` back as it was before `cover_monitor`.
void restore_frame(HWND window, const WindowedFrame& frame);

}  // namespace zintaro::platform::windows
