/*
 * Tests extract_package, which unpacks a ZIP held in memory into a new folder under a given
 * parent. The success test checks that the folder is owner-only, that nested and "./"-prefixed
 * names land in place, and that a second extraction gets its own folder. A parameterised suite
 * builds archives with make_zip and checks each refusal's message. It also checks that the parent
 * stays empty after a refusal.
 */
#include "updater/package_archive.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "package_fixtures.hpp"

namespace zintaro::updater {
namespace {

namespace fs = std::filesystem;
using testing::make_zip;
using testing::read_text;
using testing::TempFolder;
using testing::ZipEntry;

TEST(ExtractingPackages, WritesEveryEntryIntoAFreshPrivateFolder) {
  const TempFolder parent;
  const auto archive = make_zip({{"zintaro-math", "new program", S_IFREG | 0755},
                                 {"share/", "", S_IFDIR | 0755},
                                 {"share/icons/zintaro.png", "png"},
                                 {"./notes.txt", "notes"}});
  // {} passes default limits, which these few small entries stay within.
  const auto folder = extract_package(archive, parent.path(), {});
  ASSERT_TRUE(folder.ok()) << folder.error().message;

  EXPECT_EQ(folder.value().parent_path(), parent.path());
  // Exactly owner read, write and execute, nothing for group or others.
  EXPECT_EQ(fs::status(folder.value()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(read_text(folder.value() / "zintaro-math"), "new program");
  EXPECT_EQ(read_text(folder.value() / "share/icons/zintaro.png"), "png");
  EXPECT_EQ(read_text(folder.value() / "notes.txt"), "notes");

  // Extracting the same archive into the same parent again must succeed in a different folder, not
  // collide with the first.
  const auto again = extract_package(archive, parent.path(), {});
  ASSERT_TRUE(again.ok());
  EXPECT_NE(again.value(), folder.value());
}

struct RefusedCase {
  std::string name;
  std::vector<ZipEntry> entries;
  std::string error;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusingPackages : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusingPackages, ExtractsNothing) {
  const TempFolder parent;
  // Four entries exceed 3, and two 10-byte files, 20 bytes in total, exceed 16. Every other case
  // stays under both limits, so only its own fault can trip.
  const ExtractLimits limits{.max_entries = 3, .max_bytes = 16};
  const auto folder = extract_package(make_zip(GetParam().entries), parent.path(), limits);
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(folder.error().message, "Unable to extract the new version: " + GetParam().error);
  // This holds even for ParentFolder, whose first entry is harmless, so a refusal leaves no partly
  // filled folder behind.
  EXPECT_TRUE(fs::is_empty(parent.path()));
}

// SameFileTwice treats "./zintaro-math" as the same path as "zintaro-math". WindowsParent treats
// backslashes as separators, and DrivePath counts "C:/x" as absolute on every platform.
INSTANTIATE_TEST_SUITE_P(
    Entries, RefusingPackages,
    ::testing::Values(
        RefusedCase{"ParentFolder",
                    {{"zintaro-math", "ok"}, {"../zintaro-math", "evil"}},
                    "the entry \"../zintaro-math\" leads out of the folder"},
        RefusedCase{"ParentInTheMiddle",
                    {{"bin/../../x", "evil"}},
                    "the entry \"bin/../../x\" leads out of the folder"},
        RefusedCase{"WindowsParent",
                    {{"bin\\..\\..\\x", "evil"}},
                    "the entry \"bin\\..\\..\\x\" leads out of the folder"},
        RefusedCase{"AbsolutePath",
                    {{"/etc/cron.d/x", "evil"}},
                    "the entry \"/etc/cron.d/x\" has an absolute path"},
        RefusedCase{"DrivePath", {{"C:/x", "evil"}}, "the entry \"C:/x\" has an absolute path"},
        RefusedCase{"SameFileTwice",
                    {{"zintaro-math", "new"}, {"./zintaro-math", "evil"}},
                    "the entry \"./zintaro-math\" is in the archive twice"},
        RefusedCase{"SymbolicLink",
                    {{"zintaro-math", "/bin/sh", S_IFLNK | 0777}},
                    "the entry \"zintaro-math\" is a link"},
        RefusedCase{
            "NamedPipe", {{"fifo", "", S_IFIFO | 0644}}, "the entry \"fifo\" is not a plain file"},
        RefusedCase{"TooManyEntries",
                    {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}},
                    "the archive holds more than 3 entries"},
        RefusedCase{"TooManyBytes",
                    {{"a", "0123456789"}, {"b", "0123456789"}},
                    "the archive holds more than 16 bytes"}),
    [](const auto& info) { return info.param.name; });

TEST(ExtractingPackages, RefusesBytesThatAreNoZipArchive) {
  const TempFolder parent;
  // The text begins with the two letters every ZIP file starts with but is no archive. Only the
  // message prefix is checked, not the detail that follows it.
  const std::string text = "PK but not really an archive";
  const auto folder =
      extract_package(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                      parent.path(), {});
  ASSERT_FALSE(folder.ok());
  EXPECT_TRUE(folder.error().message.starts_with("Unable to extract the new version: "));
  EXPECT_TRUE(fs::is_empty(parent.path()));
}

}  // namespace
}  // namespace zintaro::updater
