/*
 * Reads the test build's switches from the environment into TestHooks and into the update
 * Settings.
 */
#include "test_hooks.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace zintaro {

Result<platform::TestHooks> test_hooks_from_environment() {
  platform::TestHooks hooks;
  const char* automation = std::getenv("ZINTARO_AUTOMATION");
  // Only the exact value 1 switches automation on; any other value or none leaves it off.
  hooks.automation = automation != nullptr && std::string_view(automation) == "1";
  if (const char* probe = std::getenv("ZINTARO_FIRST_DRAW_PROBE")) {
    std::ifstream file(probe);
    std::ostringstream script;
    script << file.rdbuf();
    // An unreadable or empty probe file is an error, so a wrong name fails the run instead of
    // quietly dropping the probe.
    if (!file || script.str().empty()) {
      return Error{std::string("the first-draw probe ") + probe + " cannot be read"};
    }
    hooks.first_draw_script = script.str();
  }
  // The proxy is taken as written, without checks.
  if (const char* proxy = std::getenv("ZINTARO_TEST_PROXY")) hooks.proxy = proxy;
  return hooks;
}

void override_update_settings_from_environment(updater::Settings& settings) {
  if (const char* endpoint = std::getenv("ZINTARO_TEST_UPDATE_ENDPOINT")) {
    // The whole endpoint list is replaced by this one endpoint.
    settings.endpoints = {endpoint};
  }
  if (const char* key = std::getenv("ZINTARO_TEST_UPDATE_PUBLIC_KEY")) settings.public_key = key;
}

}  // namespace zintaro
