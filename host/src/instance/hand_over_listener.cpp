/*
 * Runs a thread that accepts hand-over connections one at a time, reads each into a HandOverReader
 * and passes the text to receive_. stop closes the server, and the destructor calls stop and then
 * joins the thread. start_next_copy calls stop before it starts the new copy.
 */
#include "instance/hand_over_listener.hpp"

#include <array>
#include <chrono>
#include <utility>

#include "instance/hand_over.hpp"

namespace zintaro::instance {

HandOverListener::HandOverListener(std::unique_ptr<platform::InstanceServer> server,
                                   Receive receive, Log log)
    : server_(std::move(server)), receive_(std::move(receive)), log_(std::move(log)) {
  // The thread is started last in the constructor, so every member that serve uses is already set.
  if (server_) thread_ = std::thread([this] { serve(); });
}

HandOverListener::~HandOverListener() {
  stop();
  if (thread_.joinable()) thread_.join();
}

void HandOverListener::stop() {
  if (server_) server_->close();
}

void HandOverListener::serve() {
  for (;;) {
    auto connection = server_->accept();
    if (!connection) {
      log_("Incoming connection failed: " + connection.error().message);
      // A failure that lasts (no descriptors left) is not retried at full speed.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    // An accepted connection that is null ends the loop, and with it the thread.
    if (!connection.value()) return;
    serve_one(*connection.value());
  }
}

void HandOverListener::serve_one(platform::InstanceConnection& connection) {
  HandOverReader reader;
  std::array<char, 8192> buffer{};
  for (;;) {
    const auto got = connection.read(buffer);
    if (!got) {
      log_("Error reading incoming connection: " + got.error().message);
      break;
    }
    // Reading ends at end of stream or once the reader wants no more. A connection that closes
    // before its line feed still yields what it sent.
    if (got.value() == 0 || !reader.add({buffer.data(), got.value()})) break;
  }
  auto text = reader.text();
  if (!text) {
    log_("Error reading incoming connection: " + text.error().message);
    return;
  }
  // The text may carry a sign-in's refresh token: only its length is written.
  log_("Hand-over received: " + std::to_string(text.value().size()) + " bytes");
  receive_(std::move(text).value());
}

Status start_next_copy(HandOverListener* listener, const std::function<Status()>& start) {
  if (listener != nullptr) listener->stop();
  return start();
}

}  // namespace zintaro::instance
