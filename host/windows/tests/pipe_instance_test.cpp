/*
 * Tests the single-instance rendezvous over a named pipe. This process claims an identifier as the
 * first copy. Child copies of the test program, started with --probe, then either hand their
 * argument to it or become the first copy themselves. Received gathers what the HandOverListener
 * passes on and logs, under one mutex, so the test thread can wait for each hand-over with a time
 * limit. Each test draws a fresh identifier so that its pipe is not shared with another test or
 * run.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "instance/hand_over_listener.hpp"
#include "instance/single_instance.hpp"
#include "platform/instance_channel.hpp"
#include "platform/windows/win32_handle.hpp"

namespace zintaro::instance {
namespace {

using platform::windows::Handle;
using testing::ChildProcess;
using testing::test_program;

// A pipe name no other test (nor a running program) uses.
std::string fresh_identifier() {
  // The process id keeps names apart across test processes running at once, and the counter keeps
  // them apart within one; the first call gives the suffix "-<pid>-1".
  static int counter = 0;
  return "com.zintaro.math.test-" + std::to_string(::GetCurrentProcessId()) + "-" +
         std::to_string(++counter);
}

// Widens one char to one wchar_t, so it is right only for ASCII text such as the identifiers
// above; a multi-byte UTF-8 character would not come out as that character.
std::wstring wide(const std::string& ascii) {
  return {ascii.begin(), ascii.end()};
}

// What the first copy's listener passed on, and what it logged.
class Received {
 public:
  // Notifying wakes a next() that is blocked on the condition variable.
  void add(std::string text) {
    const std::scoped_lock lock(mutex_);
    texts_.push_back(std::move(text));
    changed_.notify_all();
  }
  // Log lines are kept, never consumed, so log_lines() can look them over after the fact.
  void log(std::string_view line) {
    const std::scoped_lock lock(mutex_);
    log_.emplace_back(line);
  }
  // Takes the oldest text, so hand-overs come out in arrival order. An empty optional means the
  // wait ran out, and comparing that with a string fails the test.
  std::optional<std::string> next(std::chrono::seconds wait = std::chrono::seconds(20)) {
    std::unique_lock lock(mutex_);
    // The predicate returns at once if a text is already queued, and it also guards against
    // spurious wake-ups.
    if (!changed_.wait_for(lock, wait, [this] { return !texts_.empty(); })) return std::nullopt;
    std::string text = std::move(texts_.front());
    texts_.pop_front();
    return text;
  }
  // Returns a copy made under the lock, so the caller can iterate while the listener thread keeps
  // logging.
  std::vector<std::string> log_lines() {
    const std::scoped_lock lock(mutex_);
    return log_;
  }

 private:
  // One mutex guards both containers: the listener's thread writes them while the test thread
  // reads them.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> texts_;
  std::vector<std::string> log_;
};

// This process as the first copy, serving hand-overs into `received`.
std::unique_ptr<HandOverListener> first_copy(const std::string& identifier, Received& received) {
  // A null result, or one without a server, means this process did not become the first copy; the
  // caller's ASSERT catches the nullptr.
  auto first =
      settle_single_instance(identifier, "", [&](std::string_view line) { received.log(line); });
  if (!first || !first->server) return nullptr;
  // The listener takes the server. Its callbacks hold `received` by reference, so `received` must
  // outlive it; each test declares `received` first, so it is destroyed last.
  return std::make_unique<HandOverListener>(
      std::move(first->server), [&](std::string text) { received.add(std::move(text)); },
      [&](std::string_view line) { received.log(line); });
}

// A later copy passes its first argument over the pipe, prints "handed over" and exits 0, and the
// first copy gets the text unchanged.
TEST(PipeInstance, LaterCopyHandsItsFirstArgumentToTheFirstAndEnds) {
  const std::string identifier = fresh_identifier();
  Received received;
  const auto listener = first_copy(identifier, received);
  ASSERT_NE(listener, nullptr);
  // The rendezvous is the pipe named after the identifier in the local namespace.
  EXPECT_TRUE(::WaitNamedPipeW((L"\\\\.\\pipe\\" + wide(identifier)).c_str(), 1000));

  // Not ASCII, with a space and the query's separators: the bytes arrive as UTF-8.
  const std::wstring link = L"com.zintaro.math://?fullName=Бат Эрдэнэ&id=7&refreshToken=a+b%20c";
  // finish() gives the child's output lines and exit code after it ends. The argument goes out as
  // wide text and must come in as the same text in UTF-8.
  const auto [lines, code] =
      ChildProcess(test_program(), {L"--probe", wide(identifier), link}).finish();
  EXPECT_EQ(lines, std::vector<std::string>{"handed over"});
  EXPECT_EQ(code, 0u);
  // The same link as a narrow literal; received.next() must equal it byte for byte.
  const std::string expected = "com.zintaro.math://?fullName=Бат Эрдэнэ&id=7&refreshToken=a+b%20c";
  EXPECT_EQ(received.next(), expected);

  // A plain second start hands over the empty text.
  const auto [plain_lines, plain_code] =
      ChildProcess(test_program(), {L"--probe", wide(identifier)}).finish();
  EXPECT_EQ(plain_lines, std::vector<std::string>{"handed over"});
  EXPECT_EQ(plain_code, 0u);
  EXPECT_EQ(received.next(), "");

  // Only the length of what came is logged: a link carries a refresh token.
  const auto log = received.log_lines();
  // size() counts UTF-8 bytes, not characters: each Cyrillic letter here takes two bytes.
  const std::string logged = "Hand-over received: " + std::to_string(expected.size()) + " bytes";
  EXPECT_NE(std::find(log.begin(), log.end(), logged), log.end());
  // Each line is checked for the query key, so a leak reports the line that carried it.
  for (const auto& line : log)
    EXPECT_EQ(line.find("refreshToken"), std::string::npos) << line;
}

// Four probes wait on one named event and then race to claim the name. Exactly one must say
// "first" and print the hand-overs it served, one per other copy. PROBE_SERVE is set to that
// count, copies - 1.
TEST(PipeInstance, CopiesStartingTogetherSettleOnOneFirstCopy) {
  const std::string identifier = fresh_identifier();
  constexpr int copies = 4;
  const std::wstring start_name = L"zintaro-test-start-" + wide(identifier);
  // Manual reset (TRUE), initially unset (FALSE): one SetEvent releases every waiting probe
  // together and stays set for any probe that reaches the wait late.
  const Handle start(::CreateEventW(nullptr, TRUE, FALSE, start_name.c_str()));
  ASSERT_TRUE(start);
  std::vector<std::unique_ptr<ChildProcess>> probes;
  {
    // Both variables are set only for this block, so they are in place while the children are
    // created.
    const testing::ScopedVariable gate(L"PROBE_START_EVENT", start_name);
    const testing::ScopedVariable serve(L"PROBE_SERVE", std::to_wstring(copies - 1));
    for (int i = 0; i < copies; ++i) {
      probes.push_back(std::make_unique<ChildProcess>(
          test_program(),
          std::vector<std::wstring>{L"--probe", wide(identifier), L"link-" + std::to_wstring(i)}));
    }
  }
  // Every copy has had time to reach its wait before they all go at once.
  ::Sleep(1500);
  ::SetEvent(start.get());

  int first_copies = 0;
  std::vector<std::string> handed;
  for (auto& probe : probes) {
    const auto [lines, code] = probe->finish();
    EXPECT_EQ(code, 0u);
    ASSERT_FALSE(lines.empty());
    // The winner prints "first" and then one line per hand-over; assign keeps only those later
    // lines.
    if (lines.front() == "first") {
      ++first_copies;
      handed.assign(lines.begin() + 1, lines.end());
    } else {
      EXPECT_EQ(lines, std::vector<std::string>{"handed over"});
    }
  }
  EXPECT_EQ(first_copies, 1);
  EXPECT_EQ(handed.size(), static_cast<std::size_t>(copies - 1));
}

// Calls claim_instance directly. A second claim reaches the running copy. Once the server is
// closed, the name can be claimed afresh.
TEST(PipeInstance, ClosingFreesTheNameForTheNextCopy) {
  const std::string identifier = fresh_identifier();
  auto claimed = platform::claim_instance(identifier);
  ASSERT_TRUE(claimed) << claimed.error().message;
  auto* first = std::get_if<platform::BecameFirstCopy>(&claimed.value());
  ASSERT_NE(first, nullptr);

  auto again = platform::claim_instance(identifier);
  ASSERT_TRUE(again) << again.error().message;
  EXPECT_TRUE(std::holds_alternative<platform::ReachedRunningCopy>(again.value()));
  // Assigning an error destroys the ReachedRunningCopy held before, so no client end stays open.
  again = Error{"dropped"};  // the connection ends here

  first->server->close();
  // After close(), accept() succeeds with a null connection rather than an error.
  auto accepted = first->server->accept();
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted.value(), nullptr);

  auto after = platform::claim_instance(identifier);
  ASSERT_TRUE(after) << after.error().message;
  EXPECT_TRUE(std::holds_alternative<platform::BecameFirstCopy>(after.value()));
}

// A client that connects and sends nothing is dropped after a 5-second read limit, and the next
// copy still gets through. The order of the received texts shows the silent one was dealt with
// first.
TEST(PipeInstance, ASilentClientDoesNotHoldUpTheNextOneForLong) {
  const std::string identifier = fresh_identifier();
  Received received;
  const auto listener = first_copy(identifier, received);
  ASSERT_NE(listener, nullptr);
  // Opens the client end of the pipe directly and never writes to it.
  const Handle silent(::CreateFileW((L"\\\\.\\pipe\\" + wide(identifier)).c_str(),
                                    GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                                    nullptr));
  ASSERT_TRUE(silent);

  const auto [lines, code] =
      ChildProcess(test_program(), {L"--probe", wide(identifier), L"after the silent one"})
          .finish();
  EXPECT_EQ(lines, std::vector<std::string>{"handed over"});
  // The silent one is given up after 5 seconds with what it sent (nothing); the next is served.
  EXPECT_EQ(received.next(), "");
  EXPECT_EQ(received.next(), "after the silent one");
  const auto log = received.log_lines();
  // The error log line must both carry its fixed prefix and mention the 5-second limit.
  EXPECT_NE(std::find_if(log.begin(), log.end(),
                         [](const std::string& line) {
                           return line.starts_with("Error reading incoming connection: ") &&
                                  line.find("5 seconds") != std::string::npos;
                         }),
            log.end());
}

}  // namespace
}  // namespace zintaro::instance
