/*
 * Registers the program as a link handler. It writes each registry value that the link-scheme
 * module lists, in order, under HKEY_CURRENT_USER, and stops at the first value that cannot be
 * written.
 */
#include <windows.h>

#include "link_scheme/registry_entries.hpp"
#include "platform/link_handler.hpp"
#include "platform/windows/win32_text.hpp"

namespace zintaro::platform {
namespace {

using windows::to_wide;

Status set_value(const link_scheme::RegistryValue& value) {
  const auto key = to_wide(value.key);
  const auto name = to_wide(value.name);
  const auto data = to_wide(value.data);
  // All three strings are converted before the registry is touched, so an entry that is not UTF-8
  // writes nothing for that value.
  if (!key || !name || !data) return Error{"the registry value of " + value.key + " is not UTF-8"};
  HKEY opened = nullptr;
  const LONG created =
      ::RegCreateKeyExW(HKEY_CURRENT_USER, key.value().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &opened, nullptr);
  if (created != ERROR_SUCCESS) {
    return windows::system_error("cannot open HKEY_CURRENT_USER\\" + value.key,
                                 static_cast<DWORD>(created));
  }
  const std::wstring& text = data.value();
  // An empty name writes the key's default value. The byte count includes the terminating null
  // that REG_SZ stores, so "ab" is 3 wide characters, or 6 bytes.
  const LONG set = ::RegSetValueExW(opened, name.value().empty() ? nullptr : name.value().c_str(),
                                    0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  ::RegCloseKey(opened);
  if (set != ERROR_SUCCESS) {
    return windows::system_error("cannot set a value of HKEY_CURRENT_USER\\" + value.key,
                                 static_cast<DWORD>(set));
  }
  return Done{};
}

}  // namespace

Status register_link_handler(const link_scheme::HandlerEntry& entry) {
  for (const auto& value : link_scheme::registry_entries(entry)) {
    // Values written before a failure stay in the registry; nothing is rolled back.
    if (auto written = set_value(value); !written) return written;
  }
  return Done{};
}

}  // namespace zintaro::platform
