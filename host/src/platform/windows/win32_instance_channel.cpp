#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/instance_channel.hpp"
#include "platform/windows/win32_handle.hpp"
#include "platform/windows/win32_security.hpp"
#include "platform/windows/win32_text.hpp"

namespace zintaro::platform {
namespace {

using windows::Handle;
using windows::own_user_sid;
using windows::SecurityDescriptor;
using windows::system_error;
using windows::token_user;

// A client that connects and then says nothing must not hold up the next one for long.
constexpr DWORD io_timeout_ms = 5000;
constexpr DWORD pipe_buffer_bytes = 8192;
// A busy pipe is a running copy serving other copies, each for at most the time-out above.
constexpr ULONGLONG busy_limit_ms = 30000;
constexpr DWORD busy_wait_ms = 1000;

// Only this user may open the pipe: a link carries a refresh token, and by default other users
// could read from it. Remote clients are refused as well.
Result<Handle> create_pipe(const std::wstring& name, DWORD first_instance_flag,
                           const std::wstring& user_sid) {
  auto descriptor = SecurityDescriptor::from_text(L"D:P(A;;GA;;;" + user_sid + L")");
  if (!descriptor) return descriptor.error();
  Handle pipe(::CreateNamedPipeW(
      name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | first_instance_flag,
      PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
      PIPE_UNLIMITED_INSTANCES, pipe_buffer_bytes, pipe_buffer_bytes, 0,
      descriptor.value().attributes()));
  if (!pipe) return system_error("CreateNamedPipe");
  return pipe;
}

// Links carry refresh tokens: they go only to, and come only from, a process of this user.
Status check_same_user(ULONG process_id) {
  const Handle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
  if (!process) return system_error("cannot inspect process " + std::to_string(process_id));
  const auto theirs = token_user(process.get());
  if (!theirs) return theirs.error();
  const auto ours = token_user(::GetCurrentProcess());
  if (!ours) return ours.error();
  const auto sid = [](const std::vector<BYTE>& user) {
    return reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
  };
  if (!::EqualSid(sid(theirs.value()), sid(ours.value()))) {
    return Error{"process " + std::to_string(process_id) + " belongs to another user"};
  }
  return Done{};
}

// Waits for an overlapped operation that `started` (the call's result), at most `timeout_ms`.
// The peer closing its end moves nothing: the end of the stream.
Result<DWORD> finish(HANDLE handle, OVERLAPPED& overlapped, BOOL started, const char* what,
                     DWORD timeout_ms) {
  DWORD code = started ? ERROR_SUCCESS : ::GetLastError();
  if (code == ERROR_IO_PENDING) {
    if (::WaitForSingleObject(overlapped.hEvent, timeout_ms) != WAIT_OBJECT_0) {
      ::CancelIoEx(handle, &overlapped);
      DWORD ignored = 0;
      ::GetOverlappedResult(handle, &overlapped, &ignored, TRUE);
      return Error{std::string(what) + ": nothing moved for " + std::to_string(timeout_ms / 1000) +
                   " seconds"};
    }
    code = ERROR_SUCCESS;
  }
  DWORD moved = 0;
  if (code == ERROR_SUCCESS && !::GetOverlappedResult(handle, &overlapped, &moved, FALSE)) {
    code = ::GetLastError();
  }
  if (code == ERROR_BROKEN_PIPE) return DWORD{0};
  if (code != ERROR_SUCCESS) return system_error(what, code);
  return moved;
}

class PipeConnection final : public InstanceConnection {
 public:
  PipeConnection(Handle pipe, bool server_end)
      : pipe_(std::move(pipe)),
        event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        server_end_(server_end) {}
  ~PipeConnection() override {
    if (server_end_) ::DisconnectNamedPipe(pipe_.get());
  }

  Result<std::size_t> read(std::span<char> buffer) override {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event_.get();
    const BOOL started = ::ReadFile(pipe_.get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                    nullptr, &overlapped);
    const auto got = finish(pipe_.get(), overlapped, started, "ReadFile", io_timeout_ms);
    if (!got) return got.error();
    return static_cast<std::size_t>(got.value());
  }

  Status write_all(std::string_view bytes) override {
    while (!bytes.empty()) {
      OVERLAPPED overlapped{};
      overlapped.hEvent = event_.get();
      const BOOL started = ::WriteFile(pipe_.get(), bytes.data(), static_cast<DWORD>(bytes.size()),
                                       nullptr, &overlapped);
      const auto sent = finish(pipe_.get(), overlapped, started, "WriteFile", io_timeout_ms);
      if (!sent) return sent.error();
      if (sent.value() == 0) return Error{"the running copy closed the pipe"};
      bytes.remove_prefix(sent.value());
    }
    return Done{};
  }

 private:
  Handle pipe_;
  Handle event_;
  bool server_end_;
};

class PipeServer final : public InstanceServer {
 public:
  PipeServer(std::wstring name, std::wstring user_sid, Handle first_instance)
      : name_(std::move(name)),
        user_sid_(std::move(user_sid)),
        waiting_(std::move(first_instance)),
        connected_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        stopped_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~PipeServer() override { close(); }

  Result<std::unique_ptr<InstanceConnection>> accept() override {
    std::unique_lock lock(mutex_);
    if (closed_) return std::unique_ptr<InstanceConnection>();
    if (!waiting_) {
      auto created = create_pipe(name_, 0, user_sid_);
      if (!created) return created.error();
      waiting_ = std::move(created).value();
    }
    ::ResetEvent(connected_.get());
    overlapped_ = OVERLAPPED{};
    overlapped_.hEvent = connected_.get();
    const BOOL started = ::ConnectNamedPipe(waiting_.get(), &overlapped_);
    const DWORD code = started ? ERROR_SUCCESS : ::GetLastError();
    // A copy that wrote its message and ended before its turn came (ERROR_NO_DATA) is served
    // too: what it wrote waits in the pipe.
    if (code != ERROR_SUCCESS && code != ERROR_PIPE_CONNECTED && code != ERROR_NO_DATA &&
        code != ERROR_IO_PENDING) {
      return system_error("ConnectNamedPipe", code);
    }
    if (code == ERROR_IO_PENDING) {
      lock.unlock();
      const HANDLE events[] = {connected_.get(), stopped_.get()};
      ::WaitForMultipleObjects(2, events, FALSE, INFINITE);
      lock.lock();
      if (closed_) return std::unique_ptr<InstanceConnection>();
      DWORD ignored = 0;
      if (!::GetOverlappedResult(waiting_.get(), &overlapped_, &ignored, FALSE) &&
          ::GetLastError() != ERROR_NO_DATA) {
        const Error failed = system_error("ConnectNamedPipe");
        ::DisconnectNamedPipe(waiting_.get());
        return failed;
      }
    }
    Handle client = std::move(waiting_);
    // The next instance is there before this client is served, so that the name never
    // lapses and a later copy never takes itself for the first.
    auto next = create_pipe(name_, 0, user_sid_);
    if (next) waiting_ = std::move(next).value();
    return std::unique_ptr<InstanceConnection>(
        std::make_unique<PipeConnection>(std::move(client), true));
  }

  void close() override {
    const std::scoped_lock lock(mutex_);
    if (closed_) return;
    closed_ = true;
    // Closing the waiting instance frees the name (a client being served still holds its own
    // until it is done) and cancels a pending connect.
    waiting_.reset();
    ::SetEvent(stopped_.get());
  }

 private:
  std::wstring name_;
  std::wstring user_sid_;
  std::mutex mutex_;
  bool closed_ = false;
  Handle waiting_;
  OVERLAPPED overlapped_{};  // lives as long as the instance it waits on may complete into it
  Handle connected_;
  Handle stopped_;
};

// Windows lets only the process that had the last input pass the foreground on: a key event
// of no key makes this copy that process, so the running copy may come to the front.
std::string let_running_copy_come_forward(ULONG server_process) {
  INPUT keys[2]{};
  keys[0].type = INPUT_KEYBOARD;
  keys[1].type = INPUT_KEYBOARD;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, keys, sizeof(INPUT));
  if (!::AllowSetForegroundWindow(server_process)) return "AllowSetForegroundWindow failed.";
  return {};
}

}  // namespace

Result<std::variant<ReachedRunningCopy, BecameFirstCopy>> claim_instance(
    std::string_view identifier) {
  using Claim = std::variant<ReachedRunningCopy, BecameFirstCopy>;
  const auto wide_identifier = windows::to_wide(identifier);
  if (!wide_identifier) return wide_identifier.error();
  const std::wstring name = L"\\\\.\\pipe\\" + wide_identifier.value();
  const auto user_sid = own_user_sid();
  if (!user_sid) return user_sid.error();

  // Copies starting together take turns, so one creates the pipe and the others find it. The
  // first-instance flag below would settle that too, but not every implementation of the API
  // honours it (Wine ignores it). A copy that died in its turn leaves the mutex abandoned: ours.
  const std::wstring turn_name = L"Local\\" + wide_identifier.value() + L".claim";
  const Handle turn(::CreateMutexW(nullptr, FALSE, turn_name.c_str()));
  if (!turn) return system_error("CreateMutex");
  const DWORD waited = ::WaitForSingleObject(turn.get(), INFINITE);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED)
    return system_error("WaitForSingleObject");
  const struct TurnEnds {
    HANDLE mutex;
    ~TurnEnds() { ::ReleaseMutex(mutex); }
  } turn_ends{turn.get()};

  const ULONGLONG give_up = ::GetTickCount64() + busy_limit_ms;
  for (;;) {
    Handle client(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    if (client) {
      ULONG server_process = 0;
      if (!::GetNamedPipeServerProcessId(client.get(), &server_process)) {
        return system_error("GetNamedPipeServerProcessId");
      }
      if (auto same = check_same_user(server_process); !same) {
        return Error{"the pipe is not this user's: " + same.error().message};
      }
      std::string warning = let_running_copy_come_forward(server_process);
      return Claim(ReachedRunningCopy{std::make_unique<PipeConnection>(std::move(client), false),
                                      std::move(warning)});
    }
    if (::GetLastError() != ERROR_PIPE_BUSY) break;
    if (::GetTickCount64() > give_up) return Error{windows::to_utf8(name) + " stays busy"};
    ::WaitNamedPipeW(name.c_str(), busy_wait_ms);
  }
  // Creation fails while any instance of the name exists, say one of another session's copy.
  auto server = create_pipe(name, FILE_FLAG_FIRST_PIPE_INSTANCE, user_sid.value());
  if (!server) return server.error();
  return Claim(BecameFirstCopy{
      std::make_unique<PipeServer>(name, user_sid.value(), std::move(server).value())});
}

}  // namespace zintaro::platform
