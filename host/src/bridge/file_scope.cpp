/*
 * Holds the paths the page may write, each with the folder it resolved to when allowed. write
 * checks a path against that map and then hands the bytes to replace_whole. The folder is resolved
 * again at write time, so a folder moved or linked elsewhere in between no longer matches and is
 * refused.
 */
#include "bridge/file_scope.hpp"

#include <algorithm>
#include <optional>
#include <system_error>

#include "files/replace_whole.hpp"
#include "platform/files.hpp"
#include "utf8_path.hpp"

namespace zintaro::bridge {
namespace fs = std::filesystem;
namespace {

bool steps_up(const fs::path& path) {
  return std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// Links resolved, so that a link swapped in for a folder on the way shows as another folder.
std::optional<fs::path> real_folder(const fs::path& file) {
  std::error_code error;
  fs::path folder = fs::canonical(file.parent_path(), error);
  if (error) return std::nullopt;
  return folder;
}

Error failure(const std::string& path, const std::string& reason) {
  return Error{path + ": " + reason};
}

}  // namespace

void FileScope::allow(const std::string& path) {
  auto folder = real_folder(path_from_utf8(path));
  const std::scoped_lock lock(mutex_);
  // A folder that cannot be resolved is recorded as the empty path, which no resolved folder
  // equals, so writes to it are refused. Allowing the same path again replaces its entry.
  folders_.insert_or_assign(path, folder.value_or(fs::path()));
}

Status FileScope::write(const std::string& path, std::span<const std::uint8_t> bytes) const {
  const fs::path file = path_from_utf8(path);
  // Any ".." component refuses the path, even one that would end inside an allowed folder.
  if (steps_up(file)) return Error{std::string(traversal_refused)};
  fs::path chosen_folder;
  {
    const std::scoped_lock lock(mutex_);
    const auto allowed = folders_.find(path);
    if (allowed == folders_.end()) return Error{std::string(scope_refused) + path};
    chosen_folder = allowed->second;
  }
  // A folder that no longer resolves gives nullopt, which never equals the recorded path.
  if (real_folder(file) != chosen_folder) {
    return failure(path, "the folder is no longer the one the file was chosen in");
  }
  std::error_code error;
  if (platform::is_link_or_reparse_point(file)) {
    return failure(path, "a link has taken the file's place");
  }
  const fs::file_status old = fs::symlink_status(file, error);
  const bool replacing = fs::exists(old);
  if (replacing && !fs::is_regular_file(old)) return failure(path, "not a regular file");

  // An existing file's permission bits carry over to the replacement, while a new file gets the
  // default.
  const auto kept = replacing ? std::optional(old.permissions()) : std::nullopt;
  if (auto replaced = files::replace_whole(file, bytes, kept); !replaced) {
    return failure(path, replaced.error().message);
  }
  return Done{};
}

}  // namespace zintaro::bridge
