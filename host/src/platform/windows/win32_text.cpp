/*
 * Converts between UTF-8 and Win32's UTF-16 with two calls: the first measures the length, and the
 * second fills a buffer of that size. It also formats Win32 error codes as readable messages that
 * follow a caller's description.
 */
#include "platform/windows/win32_text.hpp"

namespace zintaro::platform::windows {

Result<std::wstring> to_wide(std::string_view utf8) {
  // Returns early because the conversion API treats an input length of zero as a failure.
  if (utf8.empty()) return std::wstring();
  const int size = static_cast<int>(utf8.size());
  const int length =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  // MB_ERR_INVALID_CHARS makes any malformed byte sequence fail the whole conversion instead of
  // substituting characters.
  if (length <= 0) return Error{"the text is not UTF-8"};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string to_utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

Error system_error(std::string_view what, DWORD code, HMODULE messages) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
          (messages != nullptr ? FORMAT_MESSAGE_FROM_HMODULE : 0),
      messages, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring_view message(text != nullptr ? text : L"", length);
  // Trims the trailing line break, spaces and final period of the system text, so the message
  // reads cleanly after "what: ".
  while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' ||
                              message.back() == L' ' || message.back() == L'.')) {
    message.remove_suffix(1);
  }
  std::string described = std::string(what) + ": ";
  // Without system text the code is shown in decimal, so code 5 with what "x" gives "x: error 5".
  described += message.empty() ? "error " + std::to_string(code) : to_utf8(message);
  if (text != nullptr) ::LocalFree(text);
  return Error{described};
}

}  // namespace zintaro::platform::windows
