#include "bridge/file_scope.hpp"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "platform/windows/win32_text.hpp"

// The worksheet's save on Windows: UTF-8 paths as the save dialog returns them, the old file
// replaced by MoveFileExW once the new one is on disk.
namespace zintaro::bridge {
namespace {

namespace fs = std::filesystem;
using platform::windows::to_utf8;
using testing::TempFolder;

std::vector<std::uint8_t> bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::wstring> names_in(const fs::path& folder) {
  std::vector<std::wstring> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().native());
  return names;
}

TEST(ScopedWrite, ReplacesTheChosenFileUnderANameInAnyScript) {
  const TempFolder work;
  const fs::path folder = work.path() / L"Ажлын хуудас";
  fs::create_directory(folder);
  const fs::path file = folder / L"Нэмэх 1.pdf";
  std::ofstream(file, std::ios::binary) << "an older and much longer worksheet";
  const std::string chosen = to_utf8(file.native());
  FileScope scope;
  scope.allow(chosen);

  const Status written = scope.write(chosen, bytes("%PDF-1.7"));
  ASSERT_TRUE(written) << written.error().message;
  EXPECT_EQ(contents(file), "%PDF-1.7");
  EXPECT_EQ(names_in(folder), std::vector<std::wstring>{L"Нэмэх 1.pdf"});
}

TEST(ScopedWrite, RefusesAReparsePointInTheFilesPlace) {
  const TempFolder work;
  const fs::path elsewhere = work.path() / L"elsewhere.pdf";
  std::ofstream(elsewhere, std::ios::binary) << "not the page's";
  const fs::path file = work.path() / L"sheet.pdf";
  const std::string chosen = to_utf8(file.native());
  FileScope scope;
  scope.allow(chosen);
  // Windows makes links for an unprivileged user only in developer mode; Wine 8 says it made one
  // but makes nothing, and refuses junctions.
  if (!::CreateSymbolicLinkW(file.c_str(), elsewhere.c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
      ::GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "this system makes no symbolic link here";
  }

  const Status written = scope.write(chosen, bytes("%PDF-1.7"));
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().message, chosen + ": a link has taken the file's place");
  EXPECT_EQ(contents(elsewhere), "not the page's");
}

}  // namespace
}  // namespace zintaro::bridge
