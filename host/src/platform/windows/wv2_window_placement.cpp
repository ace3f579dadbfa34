/*
 * Converts logical sizes to device pixels for a monitor's DPI and centres a window box in a work
 * area, shrinking it to fit.
 */
#include "platform/windows/wv2_window_placement.hpp"

#include <algorithm>
#include <cstdint>

namespace zintaro::platform::webview2 {

int scaled(int logical, unsigned dpi) {
  // Adding 48, half of 96, rounds to nearest, and the 64-bit product cannot overflow: 101 at 120
  // dpi gives (12120 + 48) / 96 = 126.
  return static_cast<int>((std::int64_t{logical} * dpi + 48) / 96);
}

Box centred_in(const Box& area, int width, int height) {
  const int fitting_width = std::min(width, area.width);
  // An area of 1920 × 1040 at (0, 0) and a 2000 × 900 window give width 1920, left 0 and top (1040
  // − 900) / 2 = 70.
  const int fitting_height = std::min(height, area.height);
  return {area.left + (area.width - fitting_width) / 2,
          area.top + (area.height - fitting_height) / 2, fitting_width, fitting_height};
}

}  // namespace zintaro::platform::webview2
