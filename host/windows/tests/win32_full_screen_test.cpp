/*
 * Tests cover_monitor and restore_frame on a real top-level window. cover_monitor makes the window
 * a frameless popup over its whole monitor and returns the frame to restore; restore_frame puts
 * the style and place back, a maximised state included. The helpers turn rectangles, monitor
 * bounds and style into plain values for comparison.
 */
#include "platform/windows/win32_full_screen.hpp"

#include <gtest/gtest.h>

#include <array>

// A window over its whole monitor and back, as the WebView2 window does for a full-screen page.
// Needs a display (the tests run under Xvfb).
namespace zintaro::platform::windows {
namespace {

using Box = std::array<LONG, 4>;  // left, top, right, bottom

Box box_of(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// Screen coordinates of the outer window, frame included.
Box window_box(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return box_of(rect);
}

// rcMonitor is the whole monitor, not the work area without the taskbar; MONITOR_DEFAULTTONEAREST
// picks a monitor even for a window that is off screen.
Box monitor_box(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return box_of(monitor.rcMonitor);
}

LONG_PTR style_of(HWND window) {
  return ::GetWindowLongPtrW(window, GWL_STYLE);
}

// A shown window with the program's style, at a place of the test's.
class FramedWindow {
 public:
  // Registering again in a later test fails, but the class stays registered, so CreateWindowExW
  // still finds it. The window opens at 100,80 with a size of 640 by 400, apart from any monitor
  // edge.
  FramedWindow() {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &::DefWindowProcW;
    window_class.hInstance = ::GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"com.zintaro.math.full-screen-test";
    ::RegisterClassExW(&window_class);
    window_ =
        ::CreateWindowExW(0, window_class.lpszClassName, L"Full screen", WS_OVERLAPPEDWINDOW, 100,
                          80, 640, 400, nullptr, nullptr, window_class.hInstance, nullptr);
    ::ShowWindow(window_, SW_SHOWNORMAL);
  }
  FramedWindow(const FramedWindow&) = delete;
  FramedWindow& operator=(const FramedWindow&) = delete;
  // The class has no handler of its own, so DefWindowProcW handles the destroy.
  ~FramedWindow() { ::DestroyWindow(window_); }
  HWND get() const { return window_; }

 private:
  HWND window_;
};

TEST(FullScreenFrame, CoversTheMonitorWithoutAFrameThenGoesBackWhereItWas) {
  const FramedWindow shown;
  const HWND window = shown.get();
  ASSERT_NE(window, nullptr);
  const Box windowed = window_box(window);
  const LONG_PTR style = style_of(window);

  const auto frame = cover_monitor(window);
  ASSERT_TRUE(frame);
  EXPECT_EQ(window_box(window), monitor_box(window));
  RECT client{};
  ::GetClientRect(window, &client);
  const Box monitor = monitor_box(window);
  // The client area starts at 0,0 and has the monitor's width and height; a 1024x768 monitor gives
  // {0, 0, 1024, 768}.
  EXPECT_EQ(box_of(client), (Box{0, 0, monitor[2] - monitor[0], monitor[3] - monitor[1]}))
      << "the page's area is the whole monitor";
  // A popup style without caption or sizing border.
  EXPECT_NE(style_of(window) & WS_POPUP, 0);
  EXPECT_EQ(style_of(window) & (WS_CAPTION | WS_THICKFRAME), 0);

  restore_frame(window, *frame);
  // Both the exact style bits and the windowed box must return.
  EXPECT_EQ(style_of(window), style);
  EXPECT_EQ(window_box(window), windowed);
}

TEST(FullScreenFrame, AMaximisedWindowComesBackMaximisedWithItsNormalPlaceKept) {
  const FramedWindow shown;
  const HWND window = shown.get();
  ASSERT_NE(window, nullptr);
  // The normal box is taken before maximising; SW_RESTORE must bring it back after the full-screen
  // round trip.
  const Box normal = window_box(window);
  ::ShowWindow(window, SW_MAXIMIZE);
  ASSERT_TRUE(::IsZoomed(window));
  const Box maximised = window_box(window);

  const auto frame = cover_monitor(window);
  ASSERT_TRUE(frame);
  EXPECT_EQ(window_box(window), monitor_box(window));

  // Given back its maximised style before its placement, it stayed at the monitor's size.
  restore_frame(window, *frame);
  EXPECT_TRUE(::IsZoomed(window));
  EXPECT_EQ(window_box(window), maximised);
  ::ShowWindow(window, SW_RESTORE);
  EXPECT_EQ(window_box(window), normal);
}

}  // namespace
}  // namespace zintaro::platform::windows
