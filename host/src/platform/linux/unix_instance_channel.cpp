/*
 * Decides whether this process is the first running copy of the program for a user or reaches one
 * already running, through a Unix stream socket in a folder only that user may use.
 * claim_instance_of_user first tries to connect. If nothing answers, it takes an exclusive flock
 * on a lock file next to the socket, tries once more, and only then binds and listens. The
 * returned server accepts clients whose peer user matches and gives each a receive timeout. close
 * removes the socket file and writes to an eventfd, so an accept blocked in poll returns an empty
 * pointer instead of waiting on.
 */
#include "platform/linux/unix_instance_channel.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace zintaro::platform {
namespace {

namespace fs = std::filesystem;

// A client that connects and then says nothing must not hold up the next one for long.
constexpr int read_timeout_seconds = 5;

// Reads errno when called, so it must run before any other call that could change errno; the
// message is `what`, a colon, and the C library's text for that errno.
Error system_error(const std::string& what) {
  return Error{what + ": " + std::strerror(errno)};
}

// Closes the descriptor it holds.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  // The moved-from object is left at -1, so its destructor closes nothing.
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    // Swapping hands this object's former descriptor to `other`, which closes it when it is
    // destroyed.
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Descriptor 0 counts as open; only negative values mean none.
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// The folder must be this user's alone: anyone who can write in it could stand in for us.
Status check_private_folder(const fs::path& folder) {
  struct stat info {};
  // lstat does not follow a symlink, so a link put in the folder's place fails the S_ISDIR check
  // below.
  if (::lstat(folder.c_str(), &info) != 0) return system_error(folder.string());
  if (!S_ISDIR(info.st_mode)) return Error{folder.string() + " is not a folder"};
  if (info.st_uid != ::geteuid()) return Error{folder.string() + " belongs to another user"};
  // Any group or other permission bit refuses the folder: mode 0700 passes, 0750 or 0701 fails.
  if ((info.st_mode & 077) != 0) return Error{folder.string() + " is open to other users"};
  return Done{};
}

// $XDG_RUNTIME_DIR, or where the session has none, a folder of our own under the temporary one.
Result<fs::path> runtime_folder(std::string_view identifier) {
  // An empty XDG_RUNTIME_DIR counts as unset and falls through to the temporary folder.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
    const fs::path folder(runtime);
    if (!folder.is_absolute()) return Error{"XDG_RUNTIME_DIR is not an absolute path"};
    if (auto checked = check_private_folder(folder); !checked) return checked.error();
    return folder;
  }
  const char* temporary = std::getenv("TMPDIR");
  // With TMPDIR unset and effective user 1000, the folder is /tmp/<identifier>-1000.
  const fs::path folder = fs::path(temporary != nullptr && *temporary ? temporary : "/tmp") /
                          (std::string(identifier) + "-" + std::to_string(::geteuid()));
  // EEXIST is accepted because an existing folder is still checked next, so one made beforehand by
  // another user or with open permissions is refused.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return system_error("cannot create " + folder.string());
  }
  if (auto checked = check_private_folder(folder); !checked) return checked.error();
  return folder;
}

Result<sockaddr_un> socket_address(const fs::path& file) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& path = file.native();
  // sun_path must also hold the terminating NUL. With Linux's 108-byte sun_path, a path of up to
  // 107 bytes fits.
  if (path.size() >= sizeof(address.sun_path)) return Error{"the socket path is too long: " + path};
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

// SO_PEERCRED reports the user of the process at the other end of a connected Unix socket.
Result<uid_t> peer_user(int fd) {
  ucred credentials{};
  socklen_t size = sizeof(credentials);
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
    return system_error("the peer is unknown");
  }
  return credentials.uid;
}

class UnixConnection final : public InstanceConnection {
 public:
  explicit UnixConnection(Descriptor fd) : fd_(std::move(fd)) {}

  Result<std::size_t> read(std::span<char> buffer) override {
    for (;;) {
      // A result of 0 means the peer closed, and it is returned as zero bytes read rather than as
      // an error.
      const ssize_t got = ::recv(fd_.get(), buffer.data(), buffer.size(), 0);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno == EINTR) continue;
      // EAGAIN comes from the SO_RCVTIMEO that accept sets, once no byte has arrived within
      // read_timeout_seconds.
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        return Error{"nothing arrived for " + std::to_string(read_timeout_seconds) + " seconds"};
      }
      return Error{std::strerror(errno)};
    }
  }

  Status write_all(std::string_view bytes) override {
    while (!bytes.empty()) {
      // No SIGPIPE when the other copy has gone: that is an error to report, not a crash.
      const ssize_t sent = ::send(fd_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0) {
        if (errno == EINTR) continue;
        return Error{std::strerror(errno)};
      }
      // send may take only part of the bytes; the loop resends the remainder until none is left.
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return Done{};
  }

 private:
  Descriptor fd_;
};

class UnixInstanceServer final : public InstanceServer {
 public:
  UnixInstanceServer(Descriptor listening, fs::path file, ino_t inode, Descriptor wake, uid_t user)
      : listening_(std::move(listening)),
        file_(std::move(file)),
        inode_(inode),
        wake_(std::move(wake)),
        user_(user) {}
  ~UnixInstanceServer() override { close(); }

  Result<std::unique_ptr<InstanceConnection>> accept() override {
    for (;;) {
      pollfd waiting[] = {{listening_.get(), POLLIN, 0}, {wake_.get(), POLLIN, 0}};
      // A timeout of -1 waits with no limit, until either a client or the wake eventfd is ready.
      if (::poll(waiting, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return system_error("poll");
      }
      // An empty pointer means the server was closed, not an error. The eventfd is never read
      // back, so it stays readable and every later accept also returns empty at once.
      if (closed_ || waiting[1].revents != 0) return std::unique_ptr<InstanceConnection>();
      Descriptor client(::accept4(listening_.get(), nullptr, nullptr, SOCK_CLOEXEC));
      if (!client) {
        // The pending client may have gone between poll and accept4; the loop then waits again.
        if (errno == EINTR || errno == EAGAIN) continue;
        return Error{std::strerror(errno)};
      }
      const auto peer = peer_user(client.get());
      if (!peer) return peer.error();
      if (peer.value() != user_) {
        // The refused client's descriptor is closed when `client` leaves scope, before the error
        // is returned.
        return Error{"refused a client of user " + std::to_string(peer.value())};
      }
      const timeval timeout{read_timeout_seconds, 0};
      ::setsockopt(client.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
      return std::unique_ptr<InstanceConnection>(
          std::make_unique<UnixConnection>(std::move(client)));
    }
  }

  void close() override {
    // exchange lets only the first call do the work, so an explicit close followed by the
    // destructor's close is harmless.
    if (closed_.exchange(true)) return;
    // Only our own socket file goes; one that replaced it belongs to someone else.
    struct stat info {};
    if (::lstat(file_.c_str(), &info) == 0 && info.st_ino == inode_) ::unlink(file_.c_str());
    const std::uint64_t one = 1;
    // Adding 1 to the eventfd counter makes it readable, which wakes an accept blocked in poll.
    [[maybe_unused]] const auto woken = ::write(wake_.get(), &one, sizeof(one));
  }

 private:
  Descriptor listening_;
  fs::path file_;
  ino_t inode_;
  Descriptor wake_;
  uid_t user_;  // whose clients are served
  // accept reads this flag while close sets it, and close writes the eventfd only after setting
  // it.
  std::atomic<bool> closed_ = false;
};

// A connection to the copy that listens at `address`, if one of `user` does.
std::optional<Descriptor> connect_to_running(const sockaddr_un& address, uid_t user) {
  Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  // Any failure here, including no listener, yields nullopt; the caller then treats itself as
  // possibly first.
  if (!fd) return std::nullopt;
  int connected = 0;
  do {
    connected = ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  } while (connected != 0 && errno == EINTR);
  if (connected != 0) return std::nullopt;
  // A socket of another user in our folder is no copy of ours: treated as left behind.
  const auto peer = peer_user(fd.get());
  // A listener of another user gives nullopt as well, so the caller replaces its socket file.
  if (!peer || peer.value() != user) return std::nullopt;
  return fd;
}

Result<std::unique_ptr<InstanceServer>> listen_at(const fs::path& file, const sockaddr_un& address,
                                                  uid_t user) {
  Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd) return system_error("socket");
  // Whatever is there was left by a copy that is gone: the lock is ours and nobody answered.
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
    return system_error("cannot remove " + file.string());
  }
  if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    return system_error("cannot bind " + file.string());
  }
  struct stat info {};
  // The inode recorded here lets close recognise its own file later.
  if (::chmod(file.c_str(), 0600) != 0 || ::lstat(file.c_str(), &info) != 0) {
    return system_error(file.string());
  }
  if (::listen(fd.get(), 16) != 0) return system_error("cannot listen at " + file.string());
  // The wake descriptor is nonblocking, so close's write cannot block even if the counter were
  // ever full.
  Descriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!wake) return system_error("eventfd");
  return std::unique_ptr<InstanceServer>(std::make_unique<UnixInstanceServer>(
      std::move(fd), file, info.st_ino, std::move(wake), user));
}

}  // namespace

Result<std::variant<ReachedRunningCopy, BecameFirstCopy>> claim_instance_of_user(
    std::string_view identifier, uid_t user) {
  using Claim = std::variant<ReachedRunningCopy, BecameFirstCopy>;
  const auto folder = runtime_folder(identifier);
  if (!folder) return folder.error();
  // The socket file is named after the identifier itself, next to the identifier's .lock file.
  const fs::path file = folder.value() / std::string(identifier);
  const auto address = socket_address(file);
  if (!address) return address.error();
  const auto reached = [](Descriptor fd) -> Claim {
    return ReachedRunningCopy{std::make_unique<UnixConnection>(std::move(fd))};
  };

  // Fast path: a running copy is reached without touching the lock.
  if (auto running = connect_to_running(address.value(), user)) {
    return reached(std::move(*running));
  }
  // Copies starting together take turns here: the one that binds first is the first copy, and
  // the others find it listening when their turn comes.
  const fs::path lock_file = folder.value() / (std::string(identifier) + ".lock");
  // O_NOFOLLOW makes opening fail when the lock file is a symlink.
  const Descriptor lock(::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!lock) return system_error("cannot open " + lock_file.string());
  // The lock is held until `lock` is closed on return, which is after listen_at succeeds, so a
  // copy waiting here then finds the socket listening.
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return system_error("cannot lock " + lock_file.string());
  }
  // Checked again under the lock, since another copy may have started listening while this one
  // waited.
  if (auto running = connect_to_running(address.value(), user)) {
    return reached(std::move(*running));
  }
  auto server = listen_at(file, address.value(), user);
  if (!server) return server.error();
  return Claim(BecameFirstCopy{std::move(server).value()});
}

Result<std::variant<ReachedRunningCopy, BecameFirstCopy>> claim_instance(
    std::string_view identifier) {
  return claim_instance_of_user(identifier, ::geteuid());
}

}  // namespace zintaro::platform
