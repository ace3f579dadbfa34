#pragma once

#include "platform/main_window.hpp"
#include "result.hpp"

namespace zintaro {

// Only a test build (ZINTARO_TEST_HOOKS) has this; its runs switch the hooks on through the
// environment: ZINTARO_AUTOMATION=1 lets WebDriver drive the window; ZINTARO_FIRST_DRAW_PROBE
// names a script file injected into the page to report the first drawn screen;
// ZINTARO_TEST_PROXY sends every web request of the view through that proxy.
Result<platform::TestHooks> test_hooks_from_environment();

}  // namespace zintaro
