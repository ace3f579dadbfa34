/*
 * Replaces the running program's file with the file of the same name in an unpacked update folder.
 * replace_executable opens and checks the new file, stage_and_rename creates a hidden temporary
 * next to the old program, and finish copies into it, sets permissions, flushes it, renames it
 * over the old path and syncs the folder. On failure the temporary is removed and the old program
 * stays where it was; every error starts with the same prefix.
 */
#include "updater/executable_swap.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files.hpp"
#include "platform/linux/posix_file_calls.hpp"

namespace zintaro::updater {
namespace {

namespace fs = std::filesystem;

Error unable(std::string_view reason) {
  return Error{"Unable to install the new version: " + std::string(reason)};
}

Error unable(std::string_view reason, int error_number) {
  return unable(std::string(reason) + ": " + std::strerror(error_number));
}

// Owns one descriptor and closes it on destruction; release hands it over so a close can be made
// and checked explicitly without a second close later.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Reads until end of file and retries reads and writes interrupted by a signal (EINTR).
Status copy_all(int from, int to) {
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    const auto read = ::read(from, buffer.data(), buffer.size());
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return unable("cannot read the new program", errno);
    if (read == 0) return Done{};
    // A write may take part of a block: with 65536 bytes read and 40000 written, the next write
    // starts at offset 40000 with 25536 bytes.
    for (ssize_t offset = 0; offset < read;) {
      const auto put = platform::posix::file_calls().write(to, buffer.data() + offset,
                                                           static_cast<std::size_t>(read - offset));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return unable("cannot write the new program", errno);
      offset += put;
    }
  }
}

// The new program gets the old one's permissions, or the usual ones for a program.
mode_t program_mode(const fs::path& executable) {
  struct stat old_program;
  // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
  if (::stat(executable.c_str(), &old_program) == 0) return old_program.st_mode & 07777;
  return 0755;
}

Status finish(int source, Descriptor& target, const std::string& staged,
              const fs::path& executable) {
  if (auto copied = copy_all(source, target.get()); !copied) return copied;
  const auto& calls = platform::posix::file_calls();
  // mkstemp creates the file with mode 0600, so fchmod is needed; fsync comes before the rename so
  // the contents reach the disk before the name points to them.
  if (::fchmod(target.get(), program_mode(executable)) != 0 || calls.fsync(target.get()) != 0 ||
      ::close(target.release()) != 0) {
    return unable("cannot finish the new program", errno);
  }
  // The rename replaces the old name in one step; a process already running from the old file
  // keeps using it.
  if (calls.rename(staged.c_str(), executable.c_str()) != 0) {
    return unable("cannot put the new program in place", errno);
  }
  // The new program is in place; the rename itself goes to disk with the folder.
  if (auto synced = platform::sync_folder(executable.parent_path()); !synced) {
    return unable("cannot put the folder " + executable.parent_path().string() +
                  " on disk: " + synced.error().message);
  }
  return Done{};
}

// Written under a hidden name in the same folder, so the rename stays on one file system.
Status stage_and_rename(int source, const fs::path& executable) {
  const fs::path folder = executable.parent_path();
  std::string hidden_name = ".";
  hidden_name += executable.filename().string();
  // mkstemp replaces the six Xs in place, which is why staged is passed as writable data and
  // afterwards holds the real name.
  hidden_name += ".new-XXXXXX";
  std::string staged = (folder / hidden_name).string();
  Descriptor target(::mkstemp(staged.data()));
  if (target.get() < 0) {
    return unable("the folder " + folder.string() + " is not writable by this user", errno);
  }
  auto placed = finish(source, target, staged, executable);
  // After any failure, including a failed rename, the staged file is removed; after success the
  // name no longer exists to remove.
  if (!placed) ::unlink(staged.c_str());
  return placed;
}

}  // namespace

Status replace_executable(const fs::path& package_folder, const fs::path& executable) {
  const fs::path name = executable.filename();
  if (name.empty()) return unable("the program's own file is not known");
  // O_NOFOLLOW refuses a symbolic link as the last component, and O_CLOEXEC keeps the descriptor
  // out of programs started later.
  Descriptor source(::open((package_folder / name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat source_stat;
  // Only a regular file is accepted; a folder or device of that name counts as no program.
  if (source.get() < 0 || ::fstat(source.get(), &source_stat) != 0 ||
      !S_ISREG(source_stat.st_mode)) {
    return unable("the package holds no program named " + name.string());
  }
  return stage_and_rename(source.get(), executable);
}

}  // namespace zintaro::updater
