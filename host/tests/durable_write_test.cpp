// Every writer that replaces a file whole, watched through the system calls it makes: the new
// data is on disk before the rename makes it the file, and the rename is put on disk after.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "bridge/file_scope.hpp"
#include "file_call_recorder.hpp"
#include "platform/link_handler.hpp"
#include "temp_folder.hpp"
#include "updater/executable_swap.hpp"

namespace zintaro {
namespace {

namespace fs = std::filesystem;
using testing::bytes_of;
using testing::FileCall;
using testing::TempFolder;
using testing::write_text;

// One writer under test. name labels the test instance, write runs the writer inside a fresh
// temporary folder, and files is the number of renames the recorded calls must hold.
struct WriterCase {
  std::string name;
  std::function<Status(const fs::path& folder)> write;
  std::size_t files;  // how many files it replaces
};

// Lets gtest name a case by its label instead of dumping the struct with its function.
void PrintTo(const WriterCase& c, std::ostream* out) {
  *out << c.name;
}

// For each rename: the renamed file's last write, then its sync, then the rename, then the sync
// of the folder it lands in.
void expect_synced_around_each_rename(const std::vector<FileCall>& calls) {
  // Each rename is checked only against the calls before it, so a sync of the same file that comes
  // later does not count.
  for (std::size_t rename = 0; rename < calls.size(); ++rename) {
    if (calls[rename].call != "rename") continue;
    const FileCall& moved = calls[rename];
    // synced starts past the end, so a rename with no sync fails the check. So does one whose sync
    // came before a later write: write at 0, sync at 1, write at 2, rename at 3 ends with synced
    // equal to the call count, not below 3.
    std::size_t synced = calls.size();
    for (std::size_t i = 0; i < rename; ++i) {
      // The rename's source is resolved through real() and writes and syncs are named through
      // /proc/self/fd, so both spell the same file the same way.
      if (calls[i].path != moved.path) continue;
      if (calls[i].call == "write") synced = calls.size();  // a sync counts after the last write
      if (calls[i].call == "sync") synced = i;
    }
    EXPECT_LT(synced, rename) << moved.path << " was renamed before its data was synced";
    bool folder_synced = false;
    // The folder sync may come anywhere after the rename, and it must be of the parent of the
    // rename's destination.
    for (std::size_t i = rename + 1; i < calls.size(); ++i)
      folder_synced |= calls[i].call == "sync" && calls[i].path == moved.to.parent_path();
    EXPECT_TRUE(folder_synced) << "the rename to " << moved.to << " was not put on disk";
  }
}

class DurableWrite : public ::testing::TestWithParam<WriterCase> {};

TEST_P(DurableWrite, SyncsTheDataBeforeTheRenameAndTheFolderAfter) {
  const TempFolder folder;
  // The recorder is made before the write so every file call is captured. It restores the system
  // calls when it leaves scope at the end of the test.
  testing::FileCallRecorder recorder;
  const Status written = GetParam().write(folder.path());
  // Stops here on failure so the rename checks never run on a partial trace.
  ASSERT_TRUE(written) << written.error().message;

  std::size_t renames = 0;
  for (const auto& call : recorder.calls)
    renames += call.call == "rename";
  // A count below files means some file was written in place instead of renamed over the old one.
  EXPECT_EQ(renames, GetParam().files);
  expect_synced_around_each_rename(recorder.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, DurableWrite,
    ::testing::Values(WriterCase{"Worksheet",
                                 [](const fs::path& folder) {
                                   const fs::path chosen = folder / "exam.pdf";
                                   // The file exists beforehand, so the write replaces it rather
                                   // than creating it.
                                   write_text(chosen, "the worksheet from before");
                                   bridge::FileScope scope;
                                   scope.allow(chosen.string());
                                   return scope.write(chosen.string(), bytes_of("%PDF-1.7"));
                                 },
                                 1},
                      WriterCase{"LinkHandler",
                                 [](const fs::path& folder) {
                                   ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
                                   ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
                                   // The two variables set above send the entry and the list of
                                   // defaults into the temporary folder, not the user's home.
                                   // These are the two files counted for this case.
                                   return platform::register_link_handler(
                                       {.identifier = "com.zintaro.math",
                                        .name = "ZinTaro Math",
                                        .comment = "Student application for ZinTaro Math",
                                        .scheme = "com.zintaro.math",
                                        .executable = "/opt/zintaro-math"});
                                 },
                                 2},
                      WriterCase{
                          "NewProgram",
                          [](const fs::path& folder) {
                            fs::create_directories(folder / "package");
                            fs::create_directories(folder / "bin");
                            // Both the packaged and the installed executable exist first, so
                            // replace_executable swaps an existing file.
                            write_text(folder / "package/zintaro-math", "#!/bin/sh\necho 1.0.6\n");
                            write_text(folder / "bin/zintaro-math", "#!/bin/sh\necho 1.0.5\n");
                            return updater::replace_executable(folder / "package",
                                                               folder / "bin/zintaro-math");
                          },
                          1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zintaro
