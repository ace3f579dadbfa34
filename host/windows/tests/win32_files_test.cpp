/*
 * Tests the file helpers on Windows, each test in its own temporary folder. write_new_file_durably
 * writes every byte of a file only under a name that is not taken. replace_file moves a
 * replacement over a target, or into its place when none exists. is_link_or_reparse_point tells
 * symbolic links, dangling ones included, apart from files and folders.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.hpp"
#include "platform/files.hpp"

namespace zintaro::platform {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using namespace std::string_view_literals;

// string_view carries its length, so embedded nulls and what follows them are copied too.
std::vector<std::uint8_t> bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class Files : public ::testing::Test {
 protected:
  // Every path lies inside work_, so the tests do not see each other's files.
  fs::path at(const std::wstring& name) const { return work_.path() / name; }
  void put(const fs::path& file, std::string_view text) const {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next step.
    std::ofstream(file, std::ios::binary) << text;
  }

  // Windows makes links for an unprivileged user only in developer mode. Wine 8 says it made one
  // but makes nothing (and junctions it refuses), so the link is looked for too.
  bool make_link(const fs::path& link, const fs::path& target) const {
    // Success needs both a non-zero return and a name that then exists, since creation can report
    // success without making anything.
    return ::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                                 SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0 &&
           ::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
  }

 private:
  TempFolder work_;
};

TEST_F(Files, WritesANewFileWholeUnderAnyName) {
  const fs::path file = at(L"Ажлын хуудас 1.pdf");
  // The sv literal keeps the \0 and the bytes after it; a plain char literal would end there.
  const auto written = write_new_file_durably(file, bytes("%PDF-1.7\r\n\0binary"sv));
  ASSERT_TRUE(written) << written.error().message;
  EXPECT_EQ(contents(file), "%PDF-1.7\r\n\0binary"sv);
}

TEST_F(Files, NeverWritesOverWhatIsThere) {
  const fs::path file = at(L"taken.pdf");
  put(file, "old");
  const auto written = write_new_file_durably(file, bytes("new"));
  ASSERT_FALSE(written);
  EXPECT_EQ(contents(file), "old");

  // A missing parent folder is an error, and the helper does not create it.
  const auto nowhere = write_new_file_durably(at(L"missing folder") / L"x.pdf", bytes("new"));
  ASSERT_FALSE(nowhere);
  EXPECT_FALSE(fs::exists(at(L"missing folder")));
}

TEST_F(Files, ReplacesTheTargetOrPutsTheFileWhereNoneWas) {
  const fs::path target = at(L"sheet.pdf");
  // The replacement starts under a separate name in the same folder and must be gone once it has
  // taken the target's place.
  const fs::path replacement = at(L".sheet.pdf.0001.tmp");
  put(target, "old");
  put(replacement, "new");
  const auto replaced = replace_file(replacement, target);
  ASSERT_TRUE(replaced) << replaced.error().message;
  EXPECT_EQ(contents(target), "new");
  EXPECT_FALSE(fs::exists(replacement));

  put(replacement, "first");
  const fs::path fresh = at(L"fresh.pdf");
  // With no target present, the replacement simply takes the name.
  ASSERT_TRUE(replace_file(replacement, fresh));
  EXPECT_EQ(contents(fresh), "first");
}

TEST_F(Files, AMissingReplacementLeavesTheTargetAlone) {
  const fs::path target = at(L"sheet.pdf");
  put(target, "old");
  // A failed replace must leave the target's contents as they were.
  EXPECT_FALSE(replace_file(at(L"gone.tmp"), target));
  EXPECT_EQ(contents(target), "old");
}

TEST_F(Files, TellsLinksFromFilesAndFolders) {
  put(at(L"file.pdf"), "x");
  fs::create_directory(at(L"folder"));
  EXPECT_FALSE(is_link_or_reparse_point(at(L"file.pdf")));
  EXPECT_FALSE(is_link_or_reparse_point(at(L"folder")));
  EXPECT_FALSE(is_link_or_reparse_point(at(L"nothing.pdf")));

  // Without a link, the link checks below cannot run.
  if (!make_link(at(L"link.pdf"), at(L"file.pdf"))) {
    GTEST_SKIP() << "this system makes no symbolic link here";
  }
  EXPECT_TRUE(is_link_or_reparse_point(at(L"link.pdf")));
  // A dangling link still has the name.
  EXPECT_TRUE(make_link(at(L"dangling.pdf"), at(L"nothing.pdf")));
  EXPECT_TRUE(is_link_or_reparse_point(at(L"dangling.pdf")));
  // Writing must refuse the dangling link's name and must not create its target through it.
  EXPECT_FALSE(write_new_file_durably(at(L"dangling.pdf"), bytes("new")));
  EXPECT_FALSE(fs::exists(at(L"nothing.pdf")));
}

}  // namespace
}  // namespace zintaro::platform
