#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "instance/hand_over_listener.hpp"
#include "link_scheme/desktop_entry.hpp"
#include "result.hpp"

namespace zintaro::link_scheme {

struct StartupHook {
  std::unique_ptr<platform::InstanceServer> server;  // from the single-instance step; may be null
  HandlerEntry handler;
  std::string first_argument;
  // Passes a link (or the empty text of a plain second start) to the application.
  std::function<void(std::string text)> deliver;
  // Called for each hand-over before its delivery: another start of the program.
  std::function<void()> bring_forward;
  instance::Log log;
};

// Starts taking hand-overs, registers the program as the handler of its link scheme, then
// passes on the program's own first argument when it has one. A failed registration is fatal to
// start-up; the listener then stops with the returned error.
Result<std::unique_ptr<instance::HandOverListener>> run_startup_hook(StartupHook hook);

}  // namespace zintaro::link_scheme
