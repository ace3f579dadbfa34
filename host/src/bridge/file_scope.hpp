#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "result.hpp"

namespace zintaro::bridge {

inline constexpr std::string_view traversal_refused =
    "cannot traverse directory, rewrite the path without the use of `../`";
inline constexpr std::string_view scope_refused = "path not allowed on the configured scope: ";

// The files the save dialog returned in this run: the only ones the page may write. Any thread.
class FileScope {
 public:
  void allow(const std::string& path);

  // Replaces the file's contents as a whole: the old file stays as it was until every new byte is
  // on disk. Refuses a path that was not allowed exactly as written, a link put in the file's
  // place, and a folder that is no longer the one the file was chosen in.
  Status write(const std::string& path, std::span<const std::uint8_t> bytes) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::filesystem::path, std::less<>> folders_;  // path -> its real folder
};

}  // namespace zintaro::bridge
