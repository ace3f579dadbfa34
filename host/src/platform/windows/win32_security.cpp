/*
 * Reads the current process's user SID from its token and renders it as SDDL text. It also wraps a
 * descriptor built from SDDL in an owning type whose SECURITY_ATTRIBUTES can be passed to creation
 * calls. The descriptor buffer is released with LocalFree when its owner is destroyed. A
 * moved-from object holds null and frees nothing.
 */
#include "platform/windows/win32_security.hpp"

// windows.h first: the headers below build on it.
#include <sddl.h>

#include <utility>

#include "platform/windows/win32_handle.hpp"
#include "platform/windows/win32_text.hpp"

namespace zintaro::platform::windows {

Result<std::vector<BYTE>> token_user(HANDLE process) {
  HANDLE raw = nullptr;
  if (!::OpenProcessToken(process, TOKEN_QUERY, &raw)) return system_error("OpenProcessToken");
  const Handle token(raw);
  DWORD size = 0;
  ::GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
  std::vector<BYTE> user(size);
  if (size == 0 || !::GetTokenInformation(token.get(), TokenUser, user.data(), size, &size)) {
    return system_error("GetTokenInformation");
  }
  return user;
}

Result<std::wstring> own_user_sid() {
  const auto user = token_user(::GetCurrentProcess());
  if (!user) return user.error();
  wchar_t* text = nullptr;
  // The SID pointer points inside the buffer held by `user`, so that buffer must still be alive
  // during this call.
  if (!::ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER*>(user.value().data())->User.Sid,
                                &text)) {
    return system_error("ConvertSidToStringSid");
  }
  std::wstring sid(text);
  ::LocalFree(text);
  return sid;
}

Result<SecurityDescriptor> SecurityDescriptor::from_text(const std::wstring& sddl) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
    return system_error("ConvertStringSecurityDescriptorToSecurityDescriptor");
  }
  return SecurityDescriptor(descriptor);
}

SecurityDescriptor::SecurityDescriptor(PSECURITY_DESCRIPTOR descriptor)
    : attributes_{sizeof(attributes_), descriptor, FALSE} {}

SecurityDescriptor::SecurityDescriptor(SecurityDescriptor&& other) noexcept
    : attributes_(std::exchange(other.attributes_, {sizeof(attributes_), nullptr, FALSE})) {}

SecurityDescriptor::~SecurityDescriptor() {
  if (attributes_.lpSecurityDescriptor != nullptr) ::LocalFree(attributes_.lpSecurityDescriptor);
}

}  // namespace zintaro::platform::windows
