/*
 * Creates a new folder under a parent, with a random name and an access list built from this
 * user's SID. The name is the prefix plus twelve hex digits from the system's random numbers. Up
 * to 100 names are tried while each one is already taken, and any other failure, or missing
 * randomness, ends the attempt at once.
 */
#include <windows.h>
// windows.h first: the headers below build on it.
#include <bcrypt.h>

#include <array>
#include <string>

#include "platform/private_folder.hpp"
#include "platform/windows/win32_security.hpp"
#include "platform/windows/win32_text.hpp"

namespace zintaro::platform {
namespace {

using windows::system_error;

constexpr int attempts = 100;

// Turns six random bytes into twelve lowercase hex digits, high nibble first, so byte 0xA7 gives
// "a7".
Result<std::wstring> random_tail() {
  std::array<unsigned char, 6> bytes;
  if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, bytes.data(), bytes.size(),
                                        BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
    return Error{"the system's random numbers are not available"};
  }
  constexpr std::wstring_view digits = L"0123456789abcdef";
  std::wstring tail;
  for (const unsigned char byte : bytes) {
    tail += digits[byte >> 4];
    tail += digits[byte & 0x0F];
  }
  return tail;
}

}  // namespace

Result<std::filesystem::path> create_private_folder(const std::filesystem::path& parent,
                                                    std::string_view prefix) {
  auto name = windows::to_wide(prefix);
  if (!name) return name.error();
  auto user = windows::own_user_sid();
  if (!user) return user.error();
  // This user, and the system's own accounts that an administrator's installer task runs as;
  // what is created inside inherits it.
  auto descriptor = windows::SecurityDescriptor::from_text(L"D:P(A;OICI;FA;;;" + user.value() +
                                                           L")(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)");
  if (!descriptor) return descriptor.error();
  // Only ERROR_ALREADY_EXISTS moves on to a fresh random tail. Every other creation error is
  // returned immediately with the system's message.
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const auto tail = random_tail();
    if (!tail) return tail.error();
    const std::filesystem::path folder = parent / (name.value() + tail.value());
    // The descriptor is applied by the same call that creates the folder, not set afterwards.
    if (::CreateDirectoryW(folder.c_str(), descriptor.value().attributes())) return folder;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) {
      return system_error("cannot create a folder in " + windows::to_utf8(parent.native()));
    }
  }
  return Error{"cannot create a folder in " + windows::to_utf8(parent.native()) +
               ": every name tried is taken"};
}

}  // namespace zintaro::platform
