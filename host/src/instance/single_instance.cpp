/*
 * Decides at start whether this process is the first copy. A failed claim still makes it first,
 * but without a server. Reaching a running copy sends the first argument as one line and returns
 * nullopt.
 */
#include "instance/single_instance.hpp"

#include <string>
#include <utility>

#include "instance/hand_over.hpp"

namespace zintaro::instance {

std::optional<FirstCopy> settle_single_instance(std::string_view identifier,
                                                std::string_view first_argument, const Log& log) {
  auto claim = platform::claim_instance(identifier);
  if (!claim) {
    log("Can't create listener: " + claim.error().message);
    return FirstCopy{};
  }
  if (auto* first = std::get_if<platform::BecameFirstCopy>(&claim.value())) {
    return FirstCopy{std::move(first->server)};
  }
  auto& running = std::get<platform::ReachedRunningCopy>(claim.value());
  if (!running.warning.empty()) log(running.warning);
  // The running copy answers nothing, and this copy ends whatever happens to the message.
  auto message = hand_over_message(first_argument);
  // An argument that cannot be framed is never sent, and its error is logged the same way as a
  // failed write.
  const Status sent = message ? running.connection->write_all(message.value()) : message.error();
  if (!sent) log("Error sending message to primary instance: " + sent.error().message);
  return std::nullopt;
}

}  // namespace zintaro::instance
