/*
 * Brings up the running copy's listener for hand-overs, registers the link handler, then delivers
 * the program's own first argument, in that order. The listener is returned only when every step
 * succeeds; on an early error it is destroyed as the local goes out of scope.
 */
#include "link_scheme/startup_hook.hpp"

#include <system_error>
#include <utility>

#include "instance/hand_over.hpp"
#include "platform/link_handler.hpp"

namespace zintaro::link_scheme {

Result<std::unique_ptr<instance::HandOverListener>> run_startup_hook(StartupHook hook) {
  std::unique_ptr<instance::HandOverListener> listener;
  try {
    // The lambda holds copies of both callbacks, so hook.deliver stays usable below. Each
    // hand-over first brings the program forward and then delivers its text.
    listener = std::make_unique<instance::HandOverListener>(
        std::move(hook.server),
        [deliver = hook.deliver, bring_forward = hook.bring_forward](std::string text) {
          bring_forward();
          deliver(std::move(text));
        },
        hook.log);
  } catch (const std::system_error& error) {
    // No thread to be had: the start fails with the reason instead of ending in terminate().
    return Error{"cannot start the listener of later copies: " + error.code().message()};
  }
  if (auto registered = platform::register_link_handler(hook.handler); !registered) {
    return Error{"cannot register the link handler: " + registered.error().message};
  }
  // An empty first argument is a plain start and delivers nothing. For a link, only its size
  // reaches the log, never its text.
  if (!hook.first_argument.empty()) {
    if (instance::is_utf8(hook.first_argument)) {
      hook.log("Started with a link of " + std::to_string(hook.first_argument.size()) + " bytes");
      hook.deliver(std::move(hook.first_argument));
    } else {
      hook.log("The first argument is not UTF-8 text; it is ignored");
    }
  }
  return listener;
}

}  // namespace zintaro::link_scheme
