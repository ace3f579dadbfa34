#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "result.hpp"
#include "updater/semver.hpp"

namespace zintaro::updater {

// The operating system and architecture a package is built for.
struct Target {
  std::string os;    // "linux", "windows"
  std::string arch;  // "x86_64"

  // The manifest's key for this target: "linux-x86_64".
  std::string key() const { return os + '-' + arch; }
};

struct PackageSource {
  std::string url;
  std::string signature;  // Base64 of the minisign signature file
  bool with_elevated_task = false;
};

struct Manifest {
  Version version;
  std::string notes;
  std::optional<std::string> pub_date;
  // The package for the target; a missing entry only matters once the version is wanted.
  Result<PackageSource> package;
};

// The endpoint with "{{current_version}}", "{{target}}" and "{{arch}}" filled in.
std::string manifest_address(std::string_view endpoint, std::string_view current_version,
                             const Target& target);

// Reads the manifest JSON; the package comes from the target's `platforms` entry, or from the
// top level when there is no `platforms` object.
Result<Manifest> parse_manifest(std::string_view body, const Target& target);

}  // namespace zintaro::updater
