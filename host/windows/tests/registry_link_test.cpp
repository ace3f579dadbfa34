/*
 * Tests register_link_handler's per-user URL-scheme entries under
 * HKEY_CURRENT_USER\Software\Classes. It checks the values and types written over an earlier
 * registration, and that Windows' own command-line split of the written command yields the
 * executable and the link as two arguments. It also checks that only the long-path prefix is
 * dropped from the shown path. read_value reads a value back raw, so its type and text are
 * compared together.
 */
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first: the headers below build on it.
#include <shellapi.h>

#include <string>
#include <vector>

#include "link_scheme/registry_entries.hpp"
#include "platform/link_handler.hpp"
#include "platform/windows/win32_text.hpp"

namespace zintaro::platform {
namespace {

using windows::to_utf8;

// A registry value's type and text. A missing value stays REG_NONE with empty text, and the
// defaulted == compares both fields.
struct Stored {
  DWORD type = REG_NONE;
  std::wstring data;
  bool operator==(const Stored&) const = default;
};

// The first call gets only the size in bytes; the second fills the buffer and sets size to the
// bytes written. RRF_NOEXPAND keeps REG_EXPAND_SZ text as stored, so a leftover %SystemRoot% would
// show. Example: "URL:com.zintaro.math" is 20 characters plus a null, 42 bytes, giving 21 wchar_t;
// trimming leaves 20.
Stored read_value(const std::wstring& key, const wchar_t* name) {
  Stored stored;
  DWORD size = 0;
  if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &stored.type,
                     nullptr, &size) != ERROR_SUCCESS) {
    return {};
  }
  stored.data.resize(size / sizeof(wchar_t));
  ::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &stored.type,
                 stored.data.data(), &size);
  stored.data.resize(size / sizeof(wchar_t));
  // Removing trailing nulls makes an empty REG_SZ read back as empty text.
  while (!stored.data.empty() && stored.data.back() == L'\0')
    stored.data.pop_back();
  return stored;
}

// Every test registers the same scheme and names; only the executable changes.
link_scheme::HandlerEntry entry(std::filesystem::path executable) {
  return {"com.zintaro.math", "ZinTaro Math", "", "com.zintaro.math", std::move(executable)};
}

constexpr wchar_t key[] = L"Software\\Classes\\com.zintaro.math";
constexpr wchar_t command_key[] = L"Software\\Classes\\com.zintaro.math\\shell\\open\\command";

// The key is deleted first so nothing from earlier runs remains; a REG_EXPAND_SZ command is then
// planted so the test can see it replaced by REG_SZ text.
TEST(RegistryLink, WritesTheSchemeKeysUnderTheCurrentUserOverWhatWasThere) {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, key);
  // An earlier registration pointing elsewhere, with another type.
  HKEY command = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, command_key, 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &command, nullptr),
            ERROR_SUCCESS);
  // The size passed below counts the terminating null: (size + 1) * sizeof(wchar_t) bytes.
  const std::wstring old = L"%SystemRoot%\\notepad.exe %1";
  ::RegSetValueExW(command, nullptr, 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(old.c_str()),
                   static_cast<DWORD>((old.size() + 1) * sizeof(wchar_t)));
  ::RegCloseKey(command);

  const auto registered =
      register_link_handler(entry(L"\\\\?\\C:\\Program Files\\Zin Taro\\zintaro-math.exe"));
  ASSERT_TRUE(registered) << registered.error().message;

  const std::wstring path = L"C:\\Program Files\\Zin Taro\\zintaro-math.exe";
  EXPECT_EQ(read_value(key, nullptr), (Stored{REG_SZ, L"URL:com.zintaro.math"}));
  EXPECT_EQ(read_value(key, L"URL Protocol"), (Stored{REG_SZ, L""}));
  EXPECT_EQ(read_value(std::wstring(key) + L"\\DefaultIcon", nullptr),
            (Stored{REG_SZ, path + L",0"}));
  // The executable and %1 are each quoted.
  EXPECT_EQ(read_value(command_key, nullptr), (Stored{REG_SZ, L"\"" + path + L"\" \"%1\""}));
}

// Windows puts the link in place of %1 and starts the command: with the path quoted, a path with
// spaces still names the executable, and the link, spaces and all, is one argument.
TEST(RegistryLink, TheCommandStartsTheExecutableWithTheLinkAsItsOneArgument) {
  const std::wstring path = L"C:\\Users\\Ана Бат\\App Data\\Zin Taro\\zintaro-math.exe";
  ASSERT_TRUE(register_link_handler(entry(path)));
  std::wstring command = read_value(command_key, nullptr).data;
  const std::wstring link = L"com.zintaro.math://?fullName=A B&id=7";
  // Does what the shell does: puts the link in place of %1.
  command.replace(command.find(L"%1"), 2, link);

  int count = 0;
  // CommandLineToArgvW applies Windows' own argument splitting and returns one block, which
  // LocalFree releases.
  wchar_t** arguments = ::CommandLineToArgvW(command.c_str(), &count);
  ASSERT_NE(arguments, nullptr);
  const std::vector<std::wstring> split(arguments, arguments + count);
  ::LocalFree(arguments);
  EXPECT_EQ(split, (std::vector<std::wstring>{path, link}));
}

TEST(RegistryLink, ThePathLosesOnlyTheLongPathPrefix) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(\\?\C:\Zin Taro\zintaro-math.exe)", R"(C:\Zin Taro\zintaro-math.exe)"},
      {R"(\\?\UNC\server\share\zintaro-math.exe)", R"(\\server\share\zintaro-math.exe)"},
      {R"(\\server\share\zintaro-math.exe)", R"(\\server\share\zintaro-math.exe)"},
      {R"(C:\a\?\zintaro-math.exe)", R"(C:\a\?\zintaro-math.exe)"},
  };
  for (const auto& [path, shown] : cases) {
    EXPECT_EQ(link_scheme::without_long_path_prefix(path), shown) << path;
  }
}

}  // namespace
}  // namespace zintaro::platform
