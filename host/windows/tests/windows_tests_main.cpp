// The tests, and the other programs they start, in one file:
// - with ZINTARO_TEST_RECORD=<file> set, it stands in for an installer or a system tool: it
//   writes the arguments it was given, one a line in UTF-8, to that file (or, when that is
//   there from an earlier start, to <file>.1, <file>.2, ...) and ends;
// - as `--probe <identifier> [argument]` it is a copy of the program without a window: it runs
//   the single-instance step and prints "first" or "handed over"; a first copy then prints
//   "received <text>" for each hand-over until it has had PROBE_SERVE of them. With
//   PROBE_START_EVENT naming an event, it waits for that event first, so that several copies
//   start at the same moment.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/windows/win32_text.hpp"
#include "probe_copy.hpp"

using namespace zintaro;
using platform::windows::to_utf8;

namespace {

std::wstring variable(const wchar_t* name) {
  const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  value.resize(::GetEnvironmentVariableW(name, value.data(), size));
  return value;
}

int record_arguments(std::wstring file, int argc, wchar_t** argv) {
  const std::wstring first = file;
  for (int earlier = 1; std::filesystem::exists(file); ++earlier) {
    file = first + L"." + std::to_wstring(earlier);
  }
  const std::wstring partial = file + L".partial";
  {
    std::ofstream out(std::filesystem::path(partial), std::ios::binary);
    for (int i = 1; i < argc; ++i)
      out << to_utf8(argv[i]) << '\n';
  }
  // Whole or not at all: the test reads it as soon as it is there.
  return ::MoveFileExW(partial.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}

int probe(int argc, wchar_t** argv) {
  if (const std::wstring start = variable(L"PROBE_START_EVENT"); !start.empty()) {
    const HANDLE event = ::OpenEventW(SYNCHRONIZE, FALSE, start.c_str());
    if (event != nullptr) {
      ::WaitForSingleObject(event, 20000);
      ::CloseHandle(event);
    }
  }
  const std::wstring serve = variable(L"PROBE_SERVE");
  return test_support::run_probe_copy(to_utf8(argv[2]), argc > 3 ? to_utf8(argv[3]) : "",
                                      serve.empty() ? 0 : std::stoi(serve));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (const std::wstring file = variable(L"ZINTARO_TEST_RECORD"); !file.empty()) {
    return record_arguments(file, argc, argv);
  }
  if (argc >= 3 && std::wstring_view(argv[1]) == L"--probe") return probe(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
