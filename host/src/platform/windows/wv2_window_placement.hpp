#pragma once

// Portable: no Windows header, so the Linux tests run it too.
namespace zintaro::platform::webview2 {

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Box&) const = default;
};

// `logical` pixels on a monitor of `dpi` dots per inch (96 is a scale of 1), rounded.
int scaled(int logical, unsigned dpi);

// A window of `width` x `height` centred in `area` (a monitor's work area), made smaller where it
// would not fit, so that its title bar and borders stay on the screen.
Box centred_in(const Box& area, int width, int height);

}  // namespace zintaro::platform::webview2
