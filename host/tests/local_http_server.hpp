#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zintaro::testing {

// What the server answers for one path.
struct Reply {
  int status = 200;
  std::vector<std::string> body_parts = {};  // sent one by one with a pause, so each arrives alone
  bool announce_length = true;               // else the end of the connection ends the body
  bool endless = false;                      // a body that never ends
  bool stall = false;                        // headers, then silence until the client gives up
  std::string location = {};                 // a Location header: where a redirect leads
};

struct ReceivedRequest {
  std::string target;
  std::map<std::string, std::string> headers;  // names in lower case
};

// An HTTP/1.1 server on 127.0.0.1 serving one connection at a time from its own thread; on
// POSIX sockets and on Winsock.
class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void route(const std::string& target, Reply reply);
  std::string url(std::string_view target) const;
  std::vector<ReceivedRequest> requests() const;

 private:
  void serve();
  void answer(std::intptr_t connection);

  std::intptr_t listener_ = -1;  // a socket of either kind
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> routes_;
  std::vector<ReceivedRequest> requests_;
  std::thread thread_;
};

}  // namespace zintaro::testing
