#pragma once

#include "platform/main_window.hpp"
#include "result.hpp"
#include "updater/updater.hpp"

namespace zintaro {

// Only a test build (ZINTARO_TEST_HOOKS) has this; its runs switch the hooks on through the
// environment: ZINTARO_AUTOMATION=1 lets WebDriver drive the window; ZINTARO_FIRST_DRAW_PROBE
// names a script file injected into the page to report the first drawn screen;
// ZINTARO_TEST_PROXY sends every web request of the view through that proxy.
Result<platform::TestHooks> test_hooks_from_environment();

// ZINTARO_TEST_UPDATE_ENDPOINT and ZINTARO_TEST_UPDATE_PUBLIC_KEY replace the build's update
// endpoint and public key, so a test offers updates from its own server, signed with its own key.
void override_update_settings_from_environment(updater::Settings& settings);

}  // namespace zintaro
