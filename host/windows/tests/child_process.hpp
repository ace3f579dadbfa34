#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/win32_handle.hpp"

namespace zintaro::testing {

// This test program's own file: it also serves as the probe, the recorder and the installers.
std::filesystem::path test_program();

// A process of `program` with `arguments`, its standard output read line by line.
class ChildProcess {
 public:
  ChildProcess(const std::filesystem::path& program, const std::vector<std::wstring>& arguments);
  // The next line, or "<ended>" at the end of the output.
  std::string line();
  // The rest of the output, then the exit code.
  std::pair<std::vector<std::string>, DWORD> finish();

 private:
  platform::windows::Handle process_;
  platform::windows::Handle output_;
};

// Sets an environment variable of this process (and so of the processes it starts) until the
// end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(const wchar_t* name, const std::wstring& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const wchar_t* name_;
  std::wstring previous_;
  bool had_previous_;
};

// The arguments a program started as the recorder (ZINTARO_TEST_RECORD=`file`, see
// windows_tests_main.cpp) wrote, once the file is there; none if it never comes.
std::vector<std::string> recorded_arguments(const std::filesystem::path& file);

// A new folder under the temporary one, removed with what it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zintaro::testing
