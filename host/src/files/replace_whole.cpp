#include "files/replace_whole.hpp"

#include <cstdio>
#include <string>
#include <system_error>

#include "bridge/secure_random.hpp"
#include "platform/files.hpp"
#include "utf8_path.hpp"

namespace zintaro::files {
namespace fs = std::filesystem;
namespace {

// Enough for any number of leftovers: a random name is taken only where one was left before.
constexpr int names_to_try = 16;

fs::path random_name_beside(const fs::path& file) {
  char name[32];
  std::snprintf(name, sizeof name, ".%08x%08x.tmp", static_cast<unsigned>(bridge::random_u32()),
                static_cast<unsigned>(bridge::random_u32()));
  return file.parent_path() / name;
}

// The new file, written and on disk, under a name nobody else had.
Result<fs::path> write_beside(const fs::path& file, std::span<const std::uint8_t> bytes) {
  for (int tried = 0; tried < names_to_try; ++tried) {
    const fs::path candidate = random_name_beside(file);
    auto written = platform::write_new_file_durably(candidate, bytes);
    if (written) return candidate;
    std::error_code unknown;
    if (!fs::exists(fs::symlink_status(candidate, unknown))) return written.error();
  }
  return Error{"no free name for a new file in " + utf8_of(file.parent_path())};
}

}  // namespace

Status replace_whole(const fs::path& file, std::span<const std::uint8_t> bytes,
                     std::optional<fs::perms> permissions) {
  auto temporary = write_beside(file, bytes);
  if (!temporary) return temporary.error();
  std::error_code error;
  if (permissions) fs::permissions(temporary.value(), *permissions, error);
  if (auto replaced = platform::replace_file(temporary.value(), file); !replaced) {
    fs::remove(temporary.value(), error);
    return replaced;
  }
  return platform::sync_folder(file.parent_path());
}

}  // namespace zintaro::files
