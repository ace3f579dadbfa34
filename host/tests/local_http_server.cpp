#include "local_http_server.hpp"

#ifdef _WIN32
#include <winsock2.h>
// winsock2.h first: the header below builds on it.
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace zintaro::testing {
namespace {

// The few socket calls that differ between Winsock and POSIX.
#ifdef _WIN32
using Socket = SOCKET;
// Winsock raises no signal when sending to a closed peer, so no flag is needed here.
constexpr int no_signal = 0;
constexpr int both_ways = SD_BOTH;
using Length = int;
void close_socket(Socket s) {
  ::closesocket(s);
}
int poll_socket(pollfd* poll, int timeout_ms) {
  return ::WSAPoll(poll, 1, timeout_ms);
}
#else
using Socket = int;
// MSG_NOSIGNAL makes send to a peer that has closed return an error instead of raising SIGPIPE and
// killing the test process.
constexpr int no_signal = MSG_NOSIGNAL;
constexpr int both_ways = SHUT_RDWR;
using Length = socklen_t;
void close_socket(Socket s) {
  ::close(s);
}
int poll_socket(pollfd* poll, int timeout_ms) {
  return ::poll(poll, 1, timeout_ms);
}
#endif

// Handles are kept as std::intptr_t, which is wide enough for both a SOCKET and an int descriptor,
// and are converted back here before each socket call.
Socket as_socket(std::intptr_t handle) {
  return static_cast<Socket>(handle);
}

// send may write fewer bytes than asked, so the loop drops what went out and sends the rest. It
// returns false as soon as the peer has closed or the call fails, and answer uses that to stop
// writing.
bool send_all(Socket connection, std::string_view data) {
  while (!data.empty()) {
    const auto sent = ::send(connection, data.data(), static_cast<int>(data.size()), no_signal);
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Reads until the blank line that ends the head, until 64 KiB have arrived, or until the peer
// closes or fails. A single recv can return bytes past the blank line, so the result may run a
// little beyond the head.
std::string read_head(Socket connection) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    const auto received = ::recv(connection, buffer, sizeof buffer, 0);
    if (received <= 0) break;
    head.append(buffer, static_cast<std::size_t>(received));
  }
  return head;
}

// Example: "GET /a?x=1 HTTP/1.1\r\nHost: h\r\n\r\n" gives target "/a?x=1" and headers {"host":
// "h"}. The target is taken only when both spaces come before the first CRLF; otherwise it stays
// empty. Header names are lower-cased, leading spaces are dropped from values, a repeated name
// keeps its last value, and the loop stops at the empty line.
ReceivedRequest parse_head(const std::string& head) {
  ReceivedRequest request;
  const auto line_end = head.find("\r\n");
  const auto first_space = head.find(' ');
  const auto second_space = head.find(' ', first_space + 1);
  if (first_space < line_end && second_space < line_end) {
    request.target = head.substr(first_space + 1, second_space - first_space - 1);
  }
  for (auto start = line_end + 2; start < head.size();) {
    const auto end = head.find("\r\n", start);
    if (end == std::string::npos || end == start) break;
    const std::string line = head.substr(start, end - start);
    if (const auto colon = line.find(':'); colon != std::string::npos) {
      std::string name = line.substr(0, colon);
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
    }
    start = end + 2;
  }
  return request;
}

// Codes outside the list get a generic reason, so 500 gives "HTTP/1.1 500 Status\r\n".
std::string status_line(int status) {
  const char* reason = status == 200   ? "OK"
                       : status == 204 ? "No Content"
                       : status == 302 ? "Found"
                       : status == 404 ? "Not Found"
                                       : "Status";
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
#ifdef _WIN32
  WSADATA data;
  // Winsock needs WSAStartup before any socket call, and it is paired with WSACleanup in the
  // destructor.
  if (::WSAStartup(MAKEWORD(2, 2), &data) != 0) {
    throw std::runtime_error("the test HTTP server has no sockets");
  }
  const Socket listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  const bool opened = listener != INVALID_SOCKET;
#else
  // SOCK_CLOEXEC keeps the listener from being inherited by programs started through exec.
  const Socket listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool opened = listener >= 0;
#endif
  listener_ = static_cast<std::intptr_t>(listener);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The address is value-initialised, so sin_port is 0 and bind picks a free port. getsockname
  // then writes the chosen port back into address, and length is passed in and out for that call.
  Length length = sizeof address;
  if (!opened || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener, 8) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("the test HTTP server cannot listen");
  }
  port_ = ntohs(address.sin_port);
  // The thread starts last, so serve sees listener_ and port_ already set.
  thread_ = std::thread([this] { serve(); });
}

// Join waits for the current connection to finish first, so a stalling reply can delay it by up to
// 10 s and an endless one lasts until the client closes. On POSIX the descriptor is closed only
// after join, so its number is not reused while the thread might still use it.
LocalHttpServer::~LocalHttpServer() {
  ::shutdown(as_socket(listener_), both_ways);  // wakes the blocked accept (POSIX)
#ifdef _WIN32
  close_socket(as_socket(listener_));  // wakes it on Winsock
  thread_.join();
  ::WSACleanup();
#else
  thread_.join();
  close_socket(as_socket(listener_));
#endif
}

// A later call for the same target replaces the earlier reply. This is safe to call while the
// server runs.
void LocalHttpServer::route(const std::string& target, Reply reply) {
  const std::lock_guard lock(mutex_);
  routes_[target] = std::move(reply);
}

std::string LocalHttpServer::url(std::string_view target) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(target);
}

// Returns a copy, so the caller can read it while the server thread keeps appending.
std::vector<ReceivedRequest> LocalHttpServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

// Connections are handled one after another, so a client waiting behind a stalled or endless reply
// is not accepted until that reply ends.
void LocalHttpServer::serve() {
  for (;;) {
#ifdef _WIN32
    const Socket connection = ::accept(as_socket(listener_), nullptr, nullptr);
    if (connection == INVALID_SOCKET) return;
#else
    const Socket connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
#endif
    answer(static_cast<std::intptr_t>(connection));
    close_socket(connection);
  }
}

void LocalHttpServer::answer(std::intptr_t handle) {
  const Socket connection = as_socket(handle);
  // TCP_NODELAY sends small writes at once instead of coalescing them, so each body part leaves as
  // its own packet.
  const int one = 1;
  ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one),
               sizeof one);
  auto request = parse_head(read_head(connection));
  // Unrouted targets get a 404 with an empty body. Every request is recorded in arrival order,
  // routed or not.
  Reply reply{.status = 404};
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = routes_.find(request.target); found != routes_.end()) {
      // The reply is copied under the lock, so a concurrent route call cannot change it while it
      // is being sent.
      reply = found->second;
    }
    requests_.push_back(std::move(request));
  }

  std::size_t length = 0;
  for (const auto& part : reply.body_parts)
    length += part.size();
  // Each connection carries a single request and serve closes it afterwards, which the Connection
  // header announces.
  std::string head = status_line(reply.status) + "Connection: close\r\n";
  if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
  // Content-Length is left out for endless and stalled replies, and when announce_length is false,
  // so the client must read until close. Parts "ab" and "cde" give Content-Length: 5.
  if (reply.announce_length && !reply.endless && !reply.stall) {
    head += "Content-Length: " + std::to_string(length) + "\r\n";
  }
  if (!send_all(connection, head + "\r\n")) return;

  if (reply.stall) {
    // A client that closes makes the socket readable, so poll returns then, or after 10 s. serve
    // closes the connection either way.
    pollfd hang_up{connection, POLLIN, 0};
    poll_socket(&hang_up, 10000);  // until the client closes
    return;
  }
  if (reply.endless) {
    // Sends 64 KiB blocks of 'x' until a send fails, which happens once the client stops reading
    // and closes.
    const std::string block(64 * 1024, 'x');
    while (send_all(connection, block)) {
    }
    return;
  }
  for (std::size_t i = 0; i < reply.body_parts.size(); ++i) {
    // A 30 ms pause comes before every part except the first, so the client sees each part arrive
    // separately.
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    if (!send_all(connection, reply.body_parts[i])) return;
  }
}

}  // namespace zintaro::testing
