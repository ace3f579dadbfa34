#pragma once
// Puts recorders in the place of the system's file calls for as long as it lives: each call is
// noted, with the file it concerns, and then made.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/linux/posix_file_calls.hpp"

namespace zintaro::testing {

struct FileCall {
  std::string call;  // "write", "sync" or "rename"
  std::filesystem::path path;
  std::filesystem::path to;  // where a rename puts it
};

class FileCallRecorder {
 public:
  FileCallRecorder() : system_(platform::posix::file_calls()) {
    current_ = this;
    platform::posix::file_calls() = {
        .open =
            [](const char* path, int flags, mode_t mode) {
              if (current_->before_open) current_->before_open(path, flags);
              return current_->system_.open(path, flags, mode);
            },
        .write =
            [](int fd, const void* data, std::size_t size) {
              current_->calls.push_back({"write", file_of(fd), {}});
              return current_->system_.write(fd, data, size);
            },
        .fsync =
            [](int fd) {
              current_->calls.push_back({"sync", file_of(fd), {}});
              return current_->system_.fsync(fd);
            },
        .rename =
            [](const char* from, const char* to) {
              current_->calls.push_back({"rename", real(from), real(to)});
              return current_->system_.rename(from, to);
            },
    };
  }
  ~FileCallRecorder() {
    platform::posix::file_calls() = system_;
    current_ = nullptr;
  }
  FileCallRecorder(const FileCallRecorder&) = delete;
  FileCallRecorder& operator=(const FileCallRecorder&) = delete;

  std::vector<FileCall> calls;
  // Runs before each open, with its path and flags.
  std::function<void(const char* path, int flags)> before_open;

 private:
  static std::filesystem::path file_of(int fd) {
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), unknown);
  }
  // As the system names an open file: the folder's links resolved.
  static std::filesystem::path real(const std::filesystem::path& path) {
    std::error_code unknown;
    return std::filesystem::canonical(path.parent_path(), unknown) / path.filename();
  }

  static inline FileCallRecorder* current_ = nullptr;
  platform::posix::FileCalls system_;
};

}  // namespace zintaro::testing
