/*
 * Puts files on disk through the replaceable table of system calls. open, write, fsync and rename
 * go through the table, while close, unlink and lstat call the system directly.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files.hpp"
#include "platform/linux/posix_file_calls.hpp"

namespace zintaro::platform {

posix::FileCalls& posix::file_calls() {
  // The table is built once on first use, and the returned reference lets a caller put its own
  // calls in place. open is wrapped because the system's open is variadic and does not match the
  // table's type.
  static FileCalls calls{
      .open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
      .write = ::write,
      .fsync = ::fsync,
      .rename = ::rename,
  };
  return calls;
}

namespace {

Error last_error() {
  return Error{std::strerror(errno)};
}

// Loops until every byte is written: a short write advances the span, and EINTR retries.
Status write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = posix::file_calls().write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return Done{};
}

}  // namespace

Status write_new_file_durably(const std::filesystem::path& file,
                              std::span<const std::uint8_t> bytes) {
  // O_EXCL fails on any existing entry and O_NOFOLLOW fails on a link, so the file is always new.
  // The mode 0666 is reduced by the umask.
  const int fd = posix::file_calls().open(
      file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return last_error();
  Status written = write_all(fd, bytes);
  // The first error wins. fsync runs only after a full write, and a failing close counts only when
  // nothing failed before it.
  if (written && posix::file_calls().fsync(fd) != 0) written = last_error();
  if (::close(fd) != 0 && written) written = last_error();
  // The file was created by this call, so the unlink removes only its own partial file.
  if (!written) ::unlink(file.c_str());
  return written;
}

Status sync_folder(const std::filesystem::path& folder) {
  const int fd = posix::file_calls().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return last_error();
  const Status synced = posix::file_calls().fsync(fd) == 0 ? Status(Done{}) : last_error();
  ::close(fd);
  return synced;
}

Status replace_file(const std::filesystem::path& replacement, const std::filesystem::path& target) {
  // rename replaces the target in one step, but only within one file system.
  return posix::file_calls().rename(replacement.c_str(), target.c_str()) == 0 ? Status(Done{})
                                                                              : last_error();
}

bool is_link_or_reparse_point(const std::filesystem::path& path) {
  struct stat status {};
  // lstat examines the entry itself instead of what a link points to. A missing path gives false.
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace zintaro::platform
