#include "files/replace_whole.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "file_call_recorder.hpp"
#include "temp_folder.hpp"

namespace zintaro::files {
namespace {

namespace fs = std::filesystem;
using testing::bytes_of;
using testing::names_in;
using testing::read_text;
using testing::TempFolder;
using testing::write_text;

// Someone has put a link where the new file was to be made, just before it was: the link is
// neither followed nor taken, another name is drawn, and the file is replaced all the same.
TEST(ReplaceWhole, PassesOverANameThatIsTakenAndFollowsNoLinkThere) {
  const TempFolder folder;
  write_text(folder / "victim.txt", "keep me");
  write_text(folder / "exam.pdf", "old");
  testing::FileCallRecorder recorder;
  std::vector<std::string> tried;
  recorder.before_open = [&](const char* path, int flags) {
    if ((flags & O_CREAT) == 0) return;
    tried.emplace_back(path);
    if (tried.size() == 1) fs::create_symlink(folder / "victim.txt", path);
  };

  ASSERT_TRUE(replace_whole(folder / "exam.pdf", bytes_of("new")));
  EXPECT_EQ(read_text(folder / "exam.pdf"), "new");
  EXPECT_EQ(read_text(folder / "victim.txt"), "keep me");
  ASSERT_EQ(tried.size(), 2u);
  EXPECT_NE(tried[0], tried[1]);
  EXPECT_TRUE(fs::is_symlink(tried[0]));
  EXPECT_EQ(
      names_in(folder.path()),
      (std::vector<std::string>{fs::path(tried[0]).filename().string(), "exam.pdf", "victim.txt"}));
}

}  // namespace
}  // namespace zintaro::files
