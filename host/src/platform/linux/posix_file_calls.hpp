#pragma once

#include <sys/types.h>

#include <cstddef>

namespace zintaro::platform::posix {

// The system calls that put files on disk, in one table: a test puts its own in their place to
// see that data is synced before a rename makes it the file, and the folder after the rename.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
};

// The calls in use: the system's, unless a test has changed them.
FileCalls& file_calls();

}  // namespace zintaro::platform::posix
