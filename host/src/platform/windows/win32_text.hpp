#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "result.hpp"

// Win32 speaks UTF-16; the portable modules speak UTF-8.
namespace zintaro::platform::windows {

Result<std::wstring> to_wide(std::string_view utf8);
std::string to_utf8(std::wstring_view wide);

// The system's text for a Win32 error code, after `what`. Codes of a library with its own
// message table (WinHTTP's) are looked up in `messages` first.
Error system_error(std::string_view what, DWORD code = ::GetLastError(),
                   HMODULE messages = nullptr);

}  // namespace zintaro::platform::windows
