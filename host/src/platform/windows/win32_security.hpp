#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "result.hpp"

namespace zintaro::platform::windows {

// The TOKEN_USER of a process's token (which holds its user's SID).
Result<std::vector<BYTE>> token_user(HANDLE process);

// This process's user as SID text, for security descriptors that let only this user in.
Result<std::wstring> own_user_sid();

// A security descriptor made from SDDL text, freed with the object.
class SecurityDescriptor {
 public:
  static Result<SecurityDescriptor> from_text(const std::wstring& sddl);
  SecurityDescriptor(SecurityDescriptor&& other) noexcept;
  SecurityDescriptor& operator=(SecurityDescriptor&&) = delete;
  ~SecurityDescriptor();

  // For a new object: not inherited by child processes.
  SECURITY_ATTRIBUTES* attributes() { return &attributes_; }

 private:
  explicit SecurityDescriptor(PSECURITY_DESCRIPTOR descriptor);
  SECURITY_ATTRIBUTES attributes_;
};

}  // namespace zintaro::platform::windows
