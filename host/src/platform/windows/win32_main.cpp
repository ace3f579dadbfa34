// The Windows entry point: a GUI program without a console. Its diagnostic lines still go to
// standard error, which a parent that captures it (a test, a script) receives.
#include <windows.h>
// windows.h first: shellapi.h builds on it.
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/windows/win32_text.hpp"
#include "program.hpp"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The C runtime's own split of the command line is in the ANSI code page; this one keeps every
  // character of a link.
  int count = 0;
  wchar_t** const argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (argv == nullptr) {
    std::fprintf(stderr, "%s\n",
                 zintaro::platform::windows::system_error("CommandLineToArgvW").message.c_str());
    return 1;
  }
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i)
    arguments.push_back(zintaro::platform::windows::to_utf8(argv[i]));
  ::LocalFree(argv);
  return zintaro::run_program(arguments);
}
