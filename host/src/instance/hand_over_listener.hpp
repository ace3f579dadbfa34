#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "instance/single_instance.hpp"
#include "platform/instance_channel.hpp"
#include "result.hpp"

namespace zintaro::instance {

// Serves the later copies, one connection after another, on a thread of its own, and passes
// each one's text on.
class HandOverListener {
 public:
  using Receive = std::function<void(std::string text)>;

  // With a null server there is nothing to serve and no thread.
  HandOverListener(std::unique_ptr<platform::InstanceServer> server, Receive receive, Log log);
  ~HandOverListener();
  HandOverListener(const HandOverListener&) = delete;
  HandOverListener& operator=(const HandOverListener&) = delete;

  // Takes no more hand-overs and frees the rendezvous for a copy started after this call.
  void stop();

 private:
  void serve();
  void serve_one(platform::InstanceConnection& connection);

  std::unique_ptr<platform::InstanceServer> server_;
  Receive receive_;
  Log log_;
  std::thread thread_;  // last: it uses the members above
};

// Starts a new copy of the program in place of this one with `start`, once `listener` (null when
// this copy has no rendezvous) has let go of it: the new copy becomes the first copy instead of
// handing its link to this one, which is about to end.
Status start_next_copy(HandOverListener* listener, const std::function<Status()>& start);

}  // namespace zintaro::instance
