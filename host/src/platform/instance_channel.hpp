#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "result.hpp"

namespace zintaro::platform {

// One connection between two copies of the program, of the same user.
class InstanceConnection {
 public:
  virtual ~InstanceConnection() = default;
  // Up to `buffer.size()` bytes; 0 at the end of the stream. A silent peer times out.
  virtual Result<std::size_t> read(std::span<char> buffer) = 0;
  virtual Status write_all(std::string_view bytes) = 0;
};

// The running copy's end of the rendezvous: later copies connect to it.
class InstanceServer {
 public:
  virtual ~InstanceServer() = default;
  // Waits for the next client; a client of another user is refused and not returned. Null once
  // close() was called.
  virtual Result<std::unique_ptr<InstanceConnection>> accept() = 0;
  // Frees the rendezvous, so the next copy to start becomes the first; a waiting accept()
  // returns. Any thread, once.
  virtual void close() = 0;
};

struct ReachedRunningCopy {
  std::unique_ptr<InstanceConnection> connection;
  // A step on the way that failed without stopping the hand-over, for the log; empty if none.
  std::string warning;
};
struct BecameFirstCopy {
  std::unique_ptr<InstanceServer> server;
};

// Settles, atomically among copies starting together, whether a copy of this user already runs:
// then a connection to it; otherwise this process takes the rendezvous named `identifier` (one
// left behind by a copy that crashed is taken over).
Result<std::variant<ReachedRunningCopy, BecameFirstCopy>> claim_instance(
    std::string_view identifier);

}  // namespace zintaro::platform
