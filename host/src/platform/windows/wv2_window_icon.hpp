#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace zintaro::platform::webview2 {

// The window's icon at `size` pixels: the executable's icon resource 1 where it has one, else
// the PNG drawn through WIC (the COM apartment must be open), else none. The caller destroys it.
HICON window_icon(int size, const std::vector<std::uint8_t>& png);

}  // namespace zintaro::platform::webview2
