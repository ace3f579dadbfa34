#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"

namespace zintaro::updater {

// A Semantic Versioning 2.0 version.
struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;
  std::vector<std::string> build;

  std::string to_string() const;
};

// Reads a version; any number of leading "v" characters are ignored.
Result<Version> parse_version(std::string_view text);

// Precedence of Semantic Versioning, with build metadata ranked last instead of ignored, so two
// versions compare equal only when they are written the same.
std::strong_ordering operator<=>(const Version& a, const Version& b);
inline bool operator==(const Version& a, const Version& b) {
  return (a <=> b) == 0;
}

}  // namespace zintaro::updater
