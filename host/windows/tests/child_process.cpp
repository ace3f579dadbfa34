/*
 * Helpers for tests that start programs: a child process whose standard output comes back through
 * a pipe, an environment variable set for a scope, a wait for a recorder's file, and a fresh
 * temporary folder per instance. ChildProcess builds its command line with the updater's quoting,
 * so the child receives its arguments exactly as given.
 */
#include "child_process.hpp"

#include <atomic>
#include <fstream>
#include <stdexcept>

#include "platform/windows/win32_text.hpp"
#include "updater/windows_command_line.hpp"

namespace zintaro::testing {

namespace fs = std::filesystem;
using platform::windows::Handle;

fs::path test_program() {
  std::wstring path(MAX_PATH, L'\0');
  // The buffer is cut down to the character count that GetModuleFileNameW reports.
  path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

ChildProcess::ChildProcess(const fs::path& program, const std::vector<std::wstring>& arguments) {
  updater::windows::CommandLine command{platform::windows::to_utf8(program.native()), {}};
  for (const auto& argument : arguments) {
    command.arguments.push_back(platform::windows::to_utf8(argument));
  }
  std::wstring line = platform::windows::to_wide(updater::windows::command_line(command)).value();

  SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (!::CreatePipe(&read_end, &write_end, &inherited, 0)) throw std::runtime_error("CreatePipe");
  output_ = Handle(read_end);
  // child_end closes the parent's copy of the write end when the constructor returns, after the
  // child has inherited it; while it stays open, ReadFile would never see the output end. The read
  // end is then made non-inheritable, so the child holds no copy of it.
  const Handle child_end(write_end);
  ::SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write_end;
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
    throw std::runtime_error("CreateProcess");
  }
  ::CloseHandle(process.hThread);
  process_ = Handle(process.hProcess);
}

std::string ChildProcess::line() {
  std::string text;
  char c = 0;
  DWORD got = 0;
  // Reads one byte at a time, so nothing past the newline is taken from the pipe; "\r" is dropped,
  // so Windows line ends give the same text.
  while (::ReadFile(output_.get(), &c, 1, &got, nullptr) && got == 1) {
    if (c == '\n') return text;
    if (c != '\r') text += c;
  }
  // A last line without a newline is still returned; only an empty remainder reads as "<ended>",
  // which is also the sentinel finish stops on.
  return text.empty() ? "<ended>" : text;
}

std::pair<std::vector<std::string>, DWORD> ChildProcess::finish() {
  std::vector<std::string> lines;
  for (std::string next = line(); next != "<ended>"; next = line())
    lines.push_back(next);
  ::WaitForSingleObject(process_.get(), INFINITE);
  DWORD code = 0;
  ::GetExitCodeProcess(process_.get(), &code);
  return {lines, code};
}

ScopedVariable::ScopedVariable(const wchar_t* name, const std::wstring& value) : name_(name) {
  // The first call returns the size including the terminator, the second the length without it, so
  // previous_ ends exactly at the value.
  const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
  had_previous_ = size > 0;
  if (had_previous_) {
    previous_.resize(size);
    previous_.resize(::GetEnvironmentVariableW(name, previous_.data(), size));
  }
  ::SetEnvironmentVariableW(name, value.c_str());
}

ScopedVariable::~ScopedVariable() {
  ::SetEnvironmentVariableW(name_, had_previous_ ? previous_.c_str() : nullptr);
}

std::vector<std::string> recorded_arguments(const fs::path& file) {
  // The recorder renames a finished file into place; this only waits for a process to start.
  for (int waited = 0; waited < 200 && !fs::exists(file); ++waited)
    ::Sleep(100);
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

TempFolder::TempFolder() {
  static std::atomic<int> counter = 0;
  // The process id and a counter shared by all instances keep the folders of parallel test
  // processes, and of one process, apart.
  path_ = fs::temp_directory_path() / (L"zintaro-test-" + std::to_wstring(::GetCurrentProcessId()) +
                                       L"-" + std::to_wstring(++counter));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace zintaro::testing
