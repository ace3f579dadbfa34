#include "bridge/file_scope.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>

#include "bridge/secure_random.hpp"
#include "platform/files.hpp"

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

fs::path temporary_beside(const fs::path& file) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random_u32()));
  std::string name = ".";
  name += file.filename().string();
  name += suffix;
  return file.parent_path() / name;
}

Error failure(const std::string& path, const std::string& reason) {
  return Error{path + ": " + reason};
}

}  // namespace

void FileScope::allow(const std::string& path) {
  auto folder = real_folder(path);
  const std::scoped_lock lock(mutex_);
  folders_.insert_or_assign(path, folder.value_or(fs::path()));
}

Status FileScope::write(const std::string& path, std::span<const std::uint8_t> bytes) const {
  const fs::path file(path);
  if (steps_up(file)) return Error{std::string(traversal_refused)};
  fs::path chosen_folder;
  {
    const std::scoped_lock lock(mutex_);
    const auto allowed = folders_.find(path);
    if (allowed == folders_.end()) return Error{std::string(scope_refused) + path};
    chosen_folder = allowed->second;
  }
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

  const fs::path temporary = temporary_beside(file);
  if (auto written = platform::write_new_file_durably(temporary, bytes); !written) {
    return failure(path, written.error().message);
  }
  if (replacing) fs::permissions(temporary, old.permissions(), error);
  if (auto replaced = platform::replace_file(temporary, file); !replaced) {
    fs::remove(temporary, error);
    return failure(path, replaced.error().message);
  }
  if (auto synced = platform::sync_folder(file.parent_path()); !synced) {
    return failure(path, synced.error().message);
  }
  return Done{};
}

}  // namespace zintaro::bridge
