#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "files/replace_whole.hpp"
#include "platform/link_handler.hpp"

namespace zintaro::platform {
namespace {

namespace fs = std::filesystem;

// An XDG base folder: the variable when it holds an absolute path, else under the home folder.
Result<fs::path> base_folder(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
    return fs::path(value);
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') return Error{"HOME is not set"};
  return fs::path(home) / fallback;
}

// The file's text, or none when there is no file. Whatever else stands in its place (a folder,
// a pipe that would block the start) is an error to report, never read.
Result<std::string> read_if_present(const fs::path& file) {
  const auto unreadable = [&file](const std::string& reason) {
    return Error{"cannot read " + file.string() + ": " + reason};
  };
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::string();
    return unreadable(std::strerror(errno));
  }
  struct stat info {};
  const bool stated = ::fstat(fd, &info) == 0;
  const int stat_error = errno;
  if (!stated || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return unreadable(stated ? "not a regular file" : std::strerror(stat_error));
  }
  std::string text;
  std::array<char, 8192> buffer;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      const int error = errno;
      ::close(fd);
      if (got < 0) return unreadable(std::strerror(error));
      return text;
    }
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

// Replaces `file` whole, its folder made first if need be.
Status write_whole(const fs::path& file, const std::string& text) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return Error{"cannot create " + file.parent_path().string() + ": " + error.message()};
  const auto bytes = std::as_bytes(std::span(text));
  if (auto written = files::replace_whole(
          file, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
      !written) {
    return Error{"cannot write " + file.string() + ": " + written.error().message};
  }
  return Done{};
}

}  // namespace

Status register_link_handler(const link_scheme::HandlerEntry& entry) {
  const auto data = base_folder("XDG_DATA_HOME", ".local/share");
  if (!data) return data.error();
  const auto config = base_folder("XDG_CONFIG_HOME", ".config");
  if (!config) return config.error();

  const std::string desktop_file = entry.identifier + ".desktop";
  auto text = link_scheme::desktop_entry(entry);
  if (!text) return text.error();
  const fs::path entry_file = data.value() / "applications" / desktop_file;
  auto previous = read_if_present(entry_file);
  if (!previous) return previous.error();
  if (previous.value() != text.value()) {
    if (auto written = write_whole(entry_file, text.value()); !written) return written;
  }
  // The default handler is set in mimeapps.list directly, as xdg-mime would: a start then
  // depends on no outside tool, whose work differs from desktop to desktop.
  // A list kept elsewhere and linked here is updated where it lies.
  std::error_code unresolved;
  fs::path mimeapps = fs::weakly_canonical(config.value() / "mimeapps.list", unresolved);
  if (unresolved) mimeapps = config.value() / "mimeapps.list";
  auto current = read_if_present(mimeapps);
  if (!current) return current.error();
  const std::string updated = link_scheme::with_default_application(
      current.value(), "x-scheme-handler/" + entry.scheme, desktop_file);
  if (updated == current.value()) return Done{};
  return write_whole(mimeapps, updated);
}

}  // namespace zintaro::platform
