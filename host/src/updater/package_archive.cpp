/*
 * Unpacks a ZIP held in memory into a fresh private folder. extract_package opens the bytes with
 * libzip and runs checked_entries over every entry, refusing bad names, links, special files and
 * oversized archives. Only then does it create the folder and write entries in index order.
 * extract_entries and write_file share one running byte total across all files, so the limit holds
 * for what is actually written. Any failure while writing removes the folder.
 */
#include "updater/package_archive.hpp"

#include <zip.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/private_folder.hpp"

namespace zintaro::updater {
namespace {

namespace fs = std::filesystem;

// zip_discard closes the read-only archive without writing anything back.
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;
using ZipFile = std::unique_ptr<zip_file_t, ZipCloser>;

// The file types of Unix mode bits, as Unix zip tools record them on any system.
constexpr zip_uint32_t unix_type_mask = 0170000;
constexpr zip_uint32_t unix_regular_file = 0100000;
constexpr zip_uint32_t unix_folder = 0040000;
constexpr zip_uint32_t unix_link = 0120000;

Error unable(std::string_view reason) {
  return Error{"Unable to extract the new version: " + std::string(reason)};
}

// The C library's reason for the last failed file operation.
Error unable(std::string_view reason, int error_number) {
  return unable(std::string(reason) + ": " + std::strerror(error_number));
}

Error entry_error(std::string_view name, std::string_view reason) {
  return unable("the entry \"" + std::string(name) + "\" " + std::string(reason));
}

struct Entry {
  zip_uint64_t index;
  std::string name;
  bool is_folder;
};

// The caller guarantees a non-empty name. This catches "/x", "\x" and drive forms such as "C:x".
bool is_absolute(std::string_view name) {
  return name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':');
}

bool climbs_out(std::string_view name) {
  // Names are split on both slash kinds, and only a segment exactly "..", as in "a/../b", counts;
  // "..a" does not.
  for (std::size_t start = 0; start <= name.size();) {
    const auto end = name.find_first_of("/\\", start);
    if (name.substr(start, end - start) == "..") return true;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

// Only plain files and folders; the type is known only for archives made on Unix.
Status check_type(zip_t* archive, zip_uint64_t index, std::string_view name) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
    return entry_error(name, "has unreadable attributes");
  }
  // Archives from other systems record no Unix type and pass.
  if (system != ZIP_OPSYS_UNIX) return Done{};
  // Unix mode bits sit in the upper 16 bits of the external attributes; a type of 0 means none was
  // recorded.
  const auto type = (attributes >> 16) & unix_type_mask;
  if (type == unix_link) return entry_error(name, "is a link");
  if (type != 0 && type != unix_regular_file && type != unix_folder) {
    return entry_error(name, "is not a plain file");
  }
  return Done{};
}

Result<std::vector<Entry>> checked_entries(zip_t* archive, const ExtractLimits& limits) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  // A negative count is libzip's failure and is refused as well.
  if (count < 0 || static_cast<zip_uint64_t>(count) > limits.max_entries) {
    return unable("the archive holds more than " + std::to_string(limits.max_entries) + " entries");
  }
  std::vector<Entry> entries;
  std::uint64_t announced_bytes = 0;
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE)) {
      return unable(zip_strerror(archive));
    }
    const std::string name = stat.name;
    if (name.empty()) return unable("an entry has no name");
    if (is_absolute(name)) return entry_error(name, "has an absolute path");
    if (climbs_out(name)) return entry_error(name, "leads out of the folder");
    if (auto typed = check_type(archive, index, name); !typed) return typed.error();
    // These are the directory's announced sizes; write_file counts again as it writes.
    announced_bytes += stat.size;
    if (announced_bytes > limits.max_bytes) {
      return unable("the archive holds more than " + std::to_string(limits.max_bytes) + " bytes");
    }
    // A trailing slash or backslash marks a folder entry.
    entries.push_back({index, name, name.back() == '/' || name.back() == '\\'});
  }
  return entries;
}

Status write_file(zip_t* archive, const Entry& entry, const fs::path& target,
                  std::uint64_t& written, const ExtractLimits& limits) {
  ZipFile file(zip_fopen_index(archive, entry.index, 0));
  if (!file) return entry_error(entry.name, zip_strerror(archive));
  // Nobody else may write in the folder: only the archive itself, naming a file twice, could
  // have put something here.
  std::error_code failure;
  // symlink_status examines the path itself without following a link.
  if (fs::exists(fs::symlink_status(target, failure))) {
    return entry_error(entry.name, "is in the archive twice");
  }
  std::ofstream out(target, std::ios::binary);
  // errno from the failed open supplies the system's reason.
  if (!out) return unable("cannot create " + entry.name, errno);
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    const zip_int64_t read = zip_fread(file.get(), buffer.data(), buffer.size());
    if (read < 0) return entry_error(entry.name, zip_file_strerror(file.get()));
    if (read == 0) {
      // Closing flushes the stream, so a late write failure shows up here.
      out.close();
      if (!out) return unable("cannot write " + entry.name, errno);
      return Done{};
    }
    // The sizes in the archive's directory may lie; count what is really written.
    written += static_cast<std::uint64_t>(read);
    if (written > limits.max_bytes) {
      return unable("the archive holds more than " + std::to_string(limits.max_bytes) + " bytes");
    }
    if (!out.write(buffer.data(), read)) return unable("cannot write " + entry.name, errno);
  }
}

Status extract_entries(zip_t* archive, const std::vector<Entry>& entries, const fs::path& folder,
                       const ExtractLimits& limits) {
  std::uint64_t written = 0;
  for (const auto& entry : entries) {
    // Entry names are UTF-8, which a narrow path is not on every system.
    const fs::path name(std::u8string(entry.name.begin(), entry.name.end()));
    // relative_path drops any root; absolute names were already refused.
    const fs::path target = folder / name.relative_path();
    std::error_code failure;
    // Folders are created both for folder entries and for each file's parent, so an archive need
    // not list its folders.
    fs::create_directories(entry.is_folder ? target : target.parent_path(), failure);
    if (failure) {
      return unable("cannot create a folder for " + entry.name + ": " + failure.message());
    }
    if (entry.is_folder) continue;
    if (auto written_file = write_file(archive, entry, target, written, limits); !written_file) {
      return written_file;
    }
  }
  return Done{};
}

}  // namespace

Result<fs::path> extract_package(std::span<const std::uint8_t> archive_bytes,
                                 const fs::path& parent, const ExtractLimits& limits) {
  zip_error_t error;
  zip_error_init(&error);
  // With freep 0, libzip never frees these bytes, so archive_bytes must stay alive while the
  // archive is open.
  zip_source_t* source =
      zip_source_buffer_create(archive_bytes.data(), archive_bytes.size(), 0, &error);
  // ZIP_CHECKCONS makes libzip check the archive's consistency on open.
  ZipArchive archive(source != nullptr
                         ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error)
                         : nullptr);
  if (!archive) {
    // After a failed open the source is still the caller's to free; on success the archive owns
    // it.
    if (source != nullptr) zip_source_free(source);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return unable(reason);
  }
  zip_error_fini(&error);

  // Every check runs before the folder exists, so a refused archive leaves nothing on disk.
  auto entries = checked_entries(archive.get(), limits);
  if (!entries) return entries.error();

  auto created = platform::create_private_folder(parent, "zintaro-math-update-");
  if (!created) return unable(created.error().message);
  const fs::path& folder = created.value();
  if (auto extracted = extract_entries(archive.get(), entries.value(), folder, limits);
      !extracted) {
    std::error_code ignored;
    // Partial output is removed; a failed removal is ignored so that the first error is the one
    // reported.
    fs::remove_all(folder, ignored);
    return extracted.error();
  }
  return folder;
}

}  // namespace zintaro::updater
