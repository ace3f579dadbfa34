/*
 * Tests create_private_folder. Each call makes a new folder under an existing parent, named with
 * the given prefix, whose access list lets in only the current user, SYSTEM and the Administrators
 * group. A missing parent gives an error that names it. allowed() reads the folder's DACL back as
 * SID strings so these rules can be checked.
 */
#include "platform/private_folder.hpp"

#include <gtest/gtest.h>
#include <windows.h>
// windows.h first: the headers below build on it.
#include <aclapi.h>
#include <sddl.h>

#include <set>
#include <string>

#include "child_process.hpp"
#include "platform/windows/win32_security.hpp"
#include "platform/windows/win32_text.hpp"

namespace zintaro::platform {
namespace {

namespace fs = std::filesystem;

// Whom the folder's access list lets in, as SID text.
std::set<std::wstring> allowed(const fs::path& folder) {
  // If the security info cannot be read, it returns the marker "<unreadable>", which then fails
  // the own-user check instead of giving an empty set. Only access-allowed entries count; deny
  // entries and other ACE types are skipped. A null DACL gives an empty set.
  PACL list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &list, nullptr, &descriptor) != ERROR_SUCCESS) {
    return {L"<unreadable>"};
  }
  std::set<std::wstring> trustees;
  for (DWORD index = 0; list != nullptr && index < list->AceCount; ++index) {
    void* entry = nullptr;
    if (!::GetAce(list, index, &entry)) continue;
    const auto* allowed_entry = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
    if (allowed_entry->Header.AceType != ACCESS_ALLOWED_ACE_TYPE) continue;
    wchar_t* sid = nullptr;
    ::ConvertSidToStringSidW(const_cast<DWORD*>(&allowed_entry->SidStart), &sid);
    // A failed conversion leaves sid null, and the marker inserted instead matches none of the
    // allowed trustees.
    trustees.insert(sid != nullptr ? sid : L"<unconvertible>");
    ::LocalFree(sid);
  }
  ::LocalFree(descriptor);
  return trustees;
}

TEST(PrivateFolder, IsNewAndOpenOnlyToThisUserAndTheSystemsOwnAccounts) {
  const testing::TempFolder parent;
  const auto first = create_private_folder(parent.path(), "zintaro-math-update-");
  const auto second = create_private_folder(parent.path(), "zintaro-math-update-");
  ASSERT_TRUE(first) << first.error().message;
  ASSERT_TRUE(second) << second.error().message;
  // Two calls with the same prefix must give different folders.
  EXPECT_NE(first.value(), second.value());
  EXPECT_EQ(first.value().parent_path(), parent.path());
  EXPECT_TRUE(first.value().filename().native().starts_with(L"zintaro-math-update-"));
  EXPECT_TRUE(fs::is_directory(first.value()));

  // Not the everyone-may-read of a folder made the usual way (Wine draws that from Unix modes).
  const auto user = windows::own_user_sid();
  ASSERT_TRUE(user);
  // The well-known SIDs of the local system account and the built-in Administrators group.
  const std::wstring system = L"S-1-5-18", administrators = L"S-1-5-32-544";
  const auto trustees = allowed(first.value());
  EXPECT_TRUE(trustees.contains(user.value()));
  // Any trustee outside the three fails and is printed in UTF-8.
  for (const auto& trustee : trustees) {
    EXPECT_TRUE(trustee == user.value() || trustee == system || trustee == administrators)
        << windows::to_utf8(trustee);
  }
}

TEST(PrivateFolder, AParentThatIsNotThereIsAnError) {
  const testing::TempFolder parent;
  const auto folder = create_private_folder(parent.path() / "gone", "zintaro-math-update-");
  ASSERT_FALSE(folder);
  // The message begins with the parent path and ": ", followed by the system's reason.
  EXPECT_TRUE(folder.error().message.starts_with(
      "cannot create a folder in " + windows::to_utf8((parent.path() / "gone").native()) + ": "))
      << folder.error().message;
}

}  // namespace
}  // namespace zintaro::platform
