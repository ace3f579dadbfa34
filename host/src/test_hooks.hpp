#pragma once

#include "platform/main_window.hpp"
#include "result.hpp"

namespace zintaro {

// Test and benchmark runs switch these on through the environment:
// ZINTARO_AUTOMATION=1 lets WebDriver drive the window; ZINTARO_FIRST_DRAW_PROBE names a script
// file injected into the page to report the first drawn screen.
Result<platform::TestHooks> test_hooks_from_environment();

}  // namespace zintaro
