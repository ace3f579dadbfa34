#include "instance/single_instance.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "instance/hand_over_listener.hpp"
#include "platform/instance_channel.hpp"
#include "platform/linux/unix_instance_channel.hpp"
#include "temp_folder.hpp"

namespace zintaro::instance {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A probe process (instance_probe.cpp) with its standard output read line by line.
class Probe {
 public:
  Probe(const std::string& argument, const std::string& environment = "") {
    const std::string command = environment + " '" + INSTANCE_PROBE + "' '" + argument + "'";
    output_ = ::popen(command.c_str(), "r");
  }
  ~Probe() {
    if (output_ != nullptr) ::pclose(output_);
  }
  std::string line() {
    char text[4096];
    if (std::fgets(text, sizeof(text), output_) == nullptr) return "<ended>";
    std::string read(text);
    if (!read.empty() && read.back() == '\n') read.pop_back();
    return read;
  }
  // The rest of the output, then the exit code.
  std::pair<std::vector<std::string>, int> finish() {
    std::vector<std::string> lines;
    for (std::string next = line(); next != "<ended>"; next = line())
      lines.push_back(next);
    const int status = ::pclose(output_);
    output_ = nullptr;
    return {lines, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  }

 private:
  FILE* output_ = nullptr;
};

// Every test has a runtime folder of its own, as a session has.
class SingleInstanceTest : public ::testing::Test {
 protected:
  SingleInstanceTest() {
    ::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
    ::chmod(runtime_.path().c_str(), 0700);
  }
  ~SingleInstanceTest() override {
    if (temporary_) {
      ::setenv("TMPDIR", temporary_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  fs::path socket_file() const { return runtime_ / "com.zintaro.math"; }

  TempFolder runtime_;
  std::optional<std::string> temporary_ =
      std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
};

TEST_F(SingleInstanceTest, ALaterCopyHandsItsArgumentToTheFirstOverTheSocketAndEndsWithZero) {
  Probe first("", "PROBE_SERVE=2");
  ASSERT_EQ(first.line(), "first");
  struct stat info {};
  ASSERT_EQ(::stat(socket_file().c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  const std::string link = "com.zintaro.math://?id=7&fullName=A%20B&refreshToken=r";
  EXPECT_EQ(Probe(link).finish(), std::make_pair(std::vector<std::string>{"handed over"}, 0));
  EXPECT_EQ(Probe("").finish(), std::make_pair(std::vector<std::string>{"handed over"}, 0));
  EXPECT_EQ(first.finish(),
            std::make_pair(std::vector<std::string>{"received " + link, "received "}, 0));
}

TEST_F(SingleInstanceTest, ASocketLeftByACopyThatCrashedIsTakenOver) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, socket_file().c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);  // the file stays, nobody listens: as after a crash
  ASSERT_TRUE(fs::exists(socket_file()));

  Probe first("", "PROBE_SERVE=1");
  ASSERT_EQ(first.line(), "first");
  EXPECT_EQ(Probe("after the crash").finish().second, 0);
  EXPECT_EQ(first.finish().first, std::vector<std::string>{"received after the crash"});
}

TEST_F(SingleInstanceTest, OfCopiesStartedAtTheSameMomentOneIsFirstAndTheOthersHandOver) {
  constexpr int copies = 12;
  // The copies inherit the read end and wait for it to end; the write end stays here.
  int start[2];
  ASSERT_EQ(::pipe2(start, O_CLOEXEC), 0);
  ASSERT_EQ(::fcntl(start[0], F_SETFD, 0), 0);
  const std::string environment =
      "PROBE_SERVE=" + std::to_string(copies - 1) + " PROBE_START_FD=" + std::to_string(start[0]);
  std::vector<std::unique_ptr<Probe>> probes;
  for (int i = 0; i < copies; ++i)
    probes.push_back(std::make_unique<Probe>("copy " + std::to_string(i), environment));
  ::close(start[0]);
  std::vector<std::string> readiness;
  for (auto& probe : probes)
    readiness.push_back(probe->line());  // all waiting at the start line
  ::close(start[1]);                     // and off they go
  ASSERT_EQ(readiness, std::vector<std::string>(copies, "ready"));

  int firsts = 0;
  std::vector<std::string> received;
  for (auto& probe : probes) {
    const auto [lines, code] = probe->finish();
    EXPECT_EQ(code, 0);
    ASSERT_FALSE(lines.empty());
    if (lines[0] == "handed over") continue;
    EXPECT_EQ(lines[0], "first");
    ++firsts;
    received.assign(lines.begin() + 1, lines.end());
  }
  EXPECT_EQ(firsts, 1);
  EXPECT_EQ(received.size(), static_cast<std::size_t>(copies - 1));
}

// The listener of this test process, its hand-overs and log lines gathered.
class Served {
 public:
  explicit Served(std::unique_ptr<platform::InstanceServer> server)
      : listener_(
            std::move(server),
            [this](std::string text) {
              const std::scoped_lock lock(mutex_);
              texts_.push_back(std::move(text));
              changed_.notify_all();
            },
            [this](std::string_view line) {
              const std::scoped_lock lock(mutex_);
              log_.emplace_back(line);
              changed_.notify_all();
            }) {}

  // Waits until `count` texts arrived, and returns them with the log so far. The time limit
  // only keeps a broken listener from holding the tests up for ever.
  std::pair<std::vector<std::string>, std::vector<std::string>> wait_for(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::minutes(1), [&] { return texts_.size() >= count; });
    return {texts_, log_};
  }
  // The same, until `count` log lines were written.
  std::pair<std::vector<std::string>, std::vector<std::string>> wait_for_log(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::minutes(1), [&] { return log_.size() >= count; });
    return {texts_, log_};
  }
  void stop() { listener_.stop(); }
  HandOverListener& listener() { return listener_; }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> texts_;
  std::vector<std::string> log_;
  HandOverListener listener_;
};

std::unique_ptr<platform::InstanceServer> claim_first() {
  auto claim = platform::claim_instance("com.zintaro.math");
  EXPECT_TRUE(claim) << (claim ? "" : claim.error().message);
  if (!claim) return nullptr;
  auto* first = std::get_if<platform::BecameFirstCopy>(&claim.value());
  EXPECT_NE(first, nullptr);
  return first != nullptr ? std::move(first->server) : nullptr;
}

// Connects to the socket as a later copy would and sends `bytes` without the framing's checks.
void send_raw(const fs::path& file, const std::string& bytes) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, file.c_str());
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0)
      << std::strerror(errno);
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const auto wrote = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) break;  // the listener stops reading at its cap
    sent += static_cast<std::size_t>(wrote);
  }
  ::close(fd);
}

TEST_F(SingleInstanceTest, AMessageOverTheCapIsDroppedAndTheNextClientIsServed) {
  Served served(claim_first());
  send_raw(socket_file(), std::string(200'000, 'x'));
  send_raw(socket_file(), "no line feed");
  const auto [texts, log] = served.wait_for(1);
  EXPECT_EQ(texts, std::vector<std::string>{"no line feed"});
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Error reading incoming connection: the message is longer than 65536 bytes",
                     "Hand-over received: 12 bytes"}));
}

TEST_F(SingleInstanceTest, AClientThatSaysNothingHoldsUpTheNextOneOnlyUntilItsReadTimesOut) {
  Served served(claim_first());
  const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, socket_file().c_str());
  ASSERT_EQ(::connect(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

  send_raw(socket_file(), "com.zintaro.math://?id=7\n");
  // What the silent one brought (nothing) still counts, as after any failed read.
  const auto [texts, log] = served.wait_for(2);
  ::close(silent);
  EXPECT_EQ(texts, (std::vector<std::string>{"", "com.zintaro.math://?id=7"}));
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Error reading incoming connection: nothing arrived for 5 seconds",
                     "Hand-over received: 0 bytes", "Hand-over received: 24 bytes"}));
}

// Any user: the listener here serves another user's copies, so this process is the stranger.
TEST_F(SingleInstanceTest, AClientOfAnotherUserIsRefusedBeforeAnythingIsRead) {
  auto claim = platform::claim_instance_of_user("com.zintaro.math", ::geteuid() + 1);
  ASSERT_TRUE(claim) << claim.error().message;
  auto* first = std::get_if<platform::BecameFirstCopy>(&claim.value());
  ASSERT_NE(first, nullptr);
  Served served(std::move(first->server));

  send_raw(socket_file(), "com.zintaro.math://?refreshToken=stolen\n");
  const auto [texts, log] = served.wait_for_log(1);
  EXPECT_EQ(log, std::vector<std::string>{"Incoming connection failed: refused a client of user " +
                                          std::to_string(::geteuid())});
  EXPECT_EQ(texts, std::vector<std::string>{});
}

TEST_F(SingleInstanceTest, AClientOfAnotherUserIsRefusedEvenWhereTheFilesWouldLetItIn) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can start a process of another user";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  Served served(claim_first());
  ::chmod(runtime_.path().c_str(), 0711);
  ::chmod(socket_file().c_str(), 0666);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, socket_file().c_str());

  // The child only makes system calls: another thread may hold a lock it would need.
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(2);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) ::_exit(3);
    // The send may fail: the listener can have refused and closed the connection already.
    const char link[] = "com.zintaro.math://?refreshToken=stolen\n";
    ::send(fd, link, sizeof(link) - 1, MSG_NOSIGNAL);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user's client could not even connect";

  send_raw(socket_file(), "mine\n");
  const auto [texts, log] = served.wait_for(1);
  EXPECT_EQ(texts, std::vector<std::string>{"mine"});
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "Incoming connection failed: refused a client of user " +
                        std::to_string(nobody->pw_uid));
}

TEST_F(SingleInstanceTest, AStoppedListenerFreesTheSocketForTheNextCopyToStart) {
  Served served(claim_first());
  served.stop();
  EXPECT_FALSE(fs::exists(socket_file()));
  // As after a relaunch: the new copy is the first, it does not hand over to this one.
  Probe next("com.zintaro.math://?id=1", "PROBE_SERVE=0");
  EXPECT_EQ(next.finish(), std::make_pair(std::vector<std::string>{"first"}, 0));
  EXPECT_EQ(served.wait_for(0).first, std::vector<std::string>{});
}

// The relaunch's order: the new copy starts once this one has let go of the socket. Started any
// sooner, it would hand its link to this copy, which is about to end, and never open a window.
TEST_F(SingleInstanceTest, ARelaunchStartsTheNewCopyOnlyOnceTheSocketIsFree) {
  Served served(claim_first());
  std::vector<std::string> new_copy;
  const Status started = start_next_copy(&served.listener(), [&]() -> Status {
    // The start waits for the new copy to settle, so that one started too soon hands over here.
    new_copy = Probe("com.zintaro.math://?id=1", "PROBE_SERVE=0").finish().first;
    return Done{};
  });
  ASSERT_TRUE(started);
  EXPECT_EQ(new_copy, std::vector<std::string>{"first"});
  EXPECT_EQ(served.wait_for(0).first, std::vector<std::string>{});
}

TEST_F(SingleInstanceTest, ARuntimeFolderOthersCanEnterIsNotUsedAndTheCopyRunsAlone) {
  ::chmod(runtime_.path().c_str(), 0755);
  std::vector<std::string> log;
  auto first = settle_single_instance("com.zintaro.math", "",
                                      [&](std::string_view l) { log.emplace_back(l); });
  ASSERT_TRUE(first);
  EXPECT_EQ(first->server, nullptr);
  EXPECT_EQ(log, std::vector<std::string>{"Can't create listener: " + runtime_.path().string() +
                                          " is open to other users"});
  EXPECT_FALSE(fs::exists(socket_file()));
}

TEST_F(SingleInstanceTest, WithoutARuntimeFolderAPrivateOneIsMadeUnderTheTemporaryFolder) {
  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("TMPDIR", runtime_.path().c_str(), 1);
  Probe first("", "PROBE_SERVE=1");
  ASSERT_EQ(first.line(), "first");
  const fs::path folder = runtime_ / ("com.zintaro.math-" + std::to_string(::geteuid()));
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(fs::exists(folder / "com.zintaro.math"));
  EXPECT_EQ(Probe("x").finish().second, 0);
  EXPECT_EQ(first.finish().first, std::vector<std::string>{"received x"});
}

}  // namespace
}  // namespace zintaro::instance
