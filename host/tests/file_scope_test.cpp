/*
 * Tests FileScope, which writes only to paths passed to allow and replaces a file whole. Each test
 * makes a TempFolder, allows a path, may change the file system behind it, then checks the
 * returned error text and what is left on disk. Writes that fail part of the way run in a forked
 * child. The child lowers its rights or its file-size limit, writes, and sends the error text back
 * through a pipe, so the test process keeps its own.
 */
#include "bridge/file_scope.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "temp_folder.hpp"

namespace zintaro::bridge {
namespace {

namespace fs = std::filesystem;
using testing::bytes_of;
using testing::names_in;
using testing::read_text;
using testing::TempFolder;
using testing::write_text;

// An empty string stands for success, so EXPECT_EQ compares successes and refusals alike and shows
// the message on a mismatch.
std::string error_of(const Status& status) {
  return status ? "" : status.error().message;
}

TEST(FileScope, WritesOnlyWhatTheDialogReturnedExactlyAsWritten) {
  const TempFolder folder;
  const std::string chosen = (folder / "exam.pdf").string();
  FileScope scope;

  // Before allow, even the chosen path is refused, with scope_refused followed by that path.
  EXPECT_EQ(error_of(scope.write(chosen, bytes_of("x"))), std::string(scope_refused) + chosen);
  scope.allow(chosen);
  // The same file spelled another way is refused: the match is on the exact string.
  const std::string doubled_slash = folder.path().string() + "//exam.pdf";
  EXPECT_EQ(error_of(scope.write(doubled_slash, bytes_of("x"))),
            std::string(scope_refused) + doubled_slash);
  const std::string other = (folder / "other.pdf").string();
  EXPECT_EQ(error_of(scope.write(other, bytes_of("x"))), std::string(scope_refused) + other);
  // No refusal leaves anything in the folder.
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{});

  EXPECT_EQ(error_of(scope.write(chosen, bytes_of("%PDF-1.7"))), "");
  EXPECT_EQ(read_text(chosen), "%PDF-1.7");
}

TEST(FileScope, RefusesAPathThatStepsUpEvenWhenItWasAllowed) {
  const TempFolder folder;
  fs::create_directory(folder / "sub");
  // Allowing a path does not help it: a path holding ".." is refused with traversal_refused.
  const std::string stepping = (folder / "sub" / ".." / "exam.pdf").string();
  FileScope scope;
  scope.allow(stepping);

  EXPECT_EQ(error_of(scope.write(stepping, bytes_of("x"))), traversal_refused);
  EXPECT_FALSE(fs::exists(folder / "exam.pdf"));
}

TEST(FileScope, ReplacesAnExistingFileWholeKeepingItsPermissionsAndNoTemporaryFile) {
  const TempFolder folder;
  const auto chosen = folder / "exam.pdf";
  // The old text is longer than the new, so leftover bytes would show if the file were not
  // replaced whole.
  write_text(chosen, "an older and much longer worksheet");
  fs::permissions(chosen, fs::perms::owner_read | fs::perms::owner_write);
  FileScope scope;
  scope.allow(chosen.string());

  ASSERT_EQ(error_of(scope.write(chosen.string(), bytes_of("new"))), "");
  EXPECT_EQ(read_text(chosen), "new");
  EXPECT_EQ(fs::status(chosen).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Only exam.pdf remains, so nothing written beside it is left over.
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"exam.pdf"});

  // An empty payload also succeeds and leaves an empty file.
  ASSERT_EQ(error_of(scope.write(chosen.string(), {})), "");
  EXPECT_EQ(read_text(chosen), "");
}

// The longest name a folder takes (255 bytes: 127 Cyrillic letters and ".pdf") is saved: the
// file written first beside it has a name of its own length, not one that grows with the chosen.
TEST(FileScope, SavesAFileWhoseNameIsAsLongAsTheFolderTakes) {
  const TempFolder folder;
  // The name adds up to 255 bytes: "a" is 1 byte, each of 125 "Б" is 2 bytes in UTF-8 (250), and
  // ".pdf" is 4.
  std::string name = "a";
  for (int i = 0; i < 125; ++i)
    name += "Б";
  name += ".pdf";
  ASSERT_EQ(name.size(), 255u);
  const std::string chosen = (folder / name).string();
  FileScope scope;
  scope.allow(chosen);

  EXPECT_EQ(error_of(scope.write(chosen, bytes_of("%PDF-1.7"))), "");
  EXPECT_EQ(read_text(chosen), "%PDF-1.7");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{name});
}

TEST(FileScope, RefusesALinkPutInTheFilesPlaceAfterTheDialog) {
  const TempFolder folder;
  const auto chosen = folder / "exam.pdf";
  const auto victim = folder / "victim.txt";
  write_text(victim, "keep me");
  FileScope scope;
  scope.allow(chosen.string());
  // The link is made after allow, as if it replaced the file after the dialog.
  fs::create_symlink(victim, chosen);

  const std::string error = error_of(scope.write(chosen.string(), bytes_of("overwritten")));
  EXPECT_EQ(error, chosen.string() + ": a link has taken the file's place");
  EXPECT_EQ(read_text(victim), "keep me");
  // The link itself is left in place, not replaced by a regular file.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(chosen)));
}

TEST(FileScope, RefusesAFolderSwappedForALinkAfterTheDialog) {
  const TempFolder folder;
  fs::create_directory(folder / "worksheets");
  fs::create_directory(folder / "elsewhere");
  const auto chosen = folder / "worksheets" / "exam.pdf";
  FileScope scope;
  scope.allow(chosen.string());
  // The path string stays the same but now resolves through a link to another folder.
  fs::rename(folder / "worksheets", folder / "moved");
  fs::create_directory_symlink(folder / "elsewhere", folder / "worksheets");

  EXPECT_EQ(error_of(scope.write(chosen.string(), bytes_of("x"))),
            chosen.string() + ": the folder is no longer the one the file was chosen in");
  EXPECT_EQ(names_in(folder / "elsewhere"), std::vector<std::string>{});
}

TEST(FileScope, RefusesWhatIsNotARegularFile) {
  const TempFolder folder;
  // A directory sits at the chosen name.
  fs::create_directory(folder / "exam.pdf");
  FileScope scope;
  scope.allow((folder / "exam.pdf").string());

  EXPECT_EQ(error_of(scope.write((folder / "exam.pdf").string(), bytes_of("x"))),
            (folder / "exam.pdf").string() + ": not a regular file");
  EXPECT_TRUE(fs::is_directory(folder / "exam.pdf"));
}

// A write that fails part of the way: the location is read-only, or the disk fills up. The
// write runs in a child process, so the lesser user or the size limit stays out of the tests.
struct FailingWriteCase {
  std::string name;
  // Runs in the test process after allow, before the fork.
  std::function<void(const fs::path& folder)> prepare_parent;
  // Runs in the child just before it writes.
  std::function<void()> prepare_child;
  // The text expected after the path and ": " in the error.
  std::string expected_reason;
};

void PrintTo(const FailingWriteCase& c, std::ostream* out) {
  *out << c.name;
}

// Forks. The child prepares, writes 64 KiB of the value 7, sends the error text down the pipe and
// ends with _exit so that no test framework cleanup runs twice. The parent reads until end of file
// and reaps the child.
std::string write_in_child(const FileScope& scope, const std::string& path,
                           const std::function<void()>& prepare) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    prepare();
    // 64 KiB is well past the 1024-byte limit of the full-disk case.
    const std::string error = error_of(scope.write(path, std::vector<std::uint8_t>(64 * 1024, 7)));
    (void)!::write(pipe_ends[1], error.data(), error.size());
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  std::string error;
  char buffer[256];
  // End of file comes only once every write end is closed, which is why the parent closed its own
  // copy before reading.
  for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    error.append(buffer, n);
  ::close(pipe_ends[0]);
  // The child is reaped so it does not linger; its exit status is not checked.
  int status = 0;
  ::waitpid(child, &status, 0);
  return error;
}

class FailingWrite : public ::testing::TestWithParam<FailingWriteCase> {};

TEST_P(FailingWrite, LeavesTheOldFileIntactAndNoTemporaryFile) {
  const TempFolder folder;
  const auto chosen = folder / "exam.pdf";
  write_text(chosen, "the worksheet from before");
  FileScope scope;
  scope.allow(chosen.string());
  GetParam().prepare_parent(folder.path());

  const std::string error = write_in_child(scope, chosen.string(), GetParam().prepare_child);

  EXPECT_EQ(error, chosen.string() + ": " + GetParam().expected_reason);
  // The failed write leaves the old content untouched.
  EXPECT_EQ(read_text(chosen), "the worksheet from before");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"exam.pdf"});
}

// For cases whose parent needs no preparation.
void nothing(const fs::path&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingWrite,
    ::testing::Values(FailingWriteCase{"read-only folder",
                                       [](const fs::path& folder) {
                                         // Everyone may look in, no one but root may write; the
                                         // child is never root.
                                         fs::permissions(folder, fs::perms::owner_all |
                                                                     fs::perms::group_read |
                                                                     fs::perms::group_exec |
                                                                     fs::perms::others_read |
                                                                     fs::perms::others_exec);
                                         // As a non-root user, removing the owner's write bit
                                         // makes the folder read-only to this user. As root, the
                                         // bit stays and the child switches to user and group
                                         // 65534 instead.
                                         if (::geteuid() != 0) {
                                           fs::permissions(folder, fs::perms::owner_write,
                                                           fs::perm_options::remove);
                                         }
                                       },
                                       [] {
                                         // If switching fails, the child exits with 1 before
                                         // writing anything to the pipe. The error then reads
                                         // empty and the expectation fails.
                                         if (::geteuid() == 0 &&
                                             (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                                           ::_exit(1);
                                         }
                                       },
                                       "Permission denied"},
                      FailingWriteCase{"full disk", nothing,
                                       [] {
                                         // Past this size every write fails, as on a full disk.
                                         std::signal(SIGXFSZ, SIG_IGN);
                                         // Soft and hard limits are both 1024 bytes. SIGXFSZ is
                                         // ignored so the write returns an error instead of the
                                         // signal ending the child.
                                         const rlimit limit{1024, 1024};
                                         ::setrlimit(RLIMIT_FSIZE, &limit);
                                       },
                                       "File too large"}),
    [](const auto& info) {
      // Turns the label into a valid test name: "read-only folder" becomes "read-only_folder",
      // then "readonly_folder"; "full disk" becomes "full_disk".
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      std::erase(name, '-');
      return name;
    });

}  // namespace
}  // namespace zintaro::bridge
