#pragma once

#include <string>
#include <vector>

#include "link_scheme/desktop_entry.hpp"

namespace zintaro::link_scheme {

// One string value under the current user's hive; an empty `name` is the key's default value.
struct RegistryValue {
  std::string key;
  std::string name;
  std::string data;
};

// A path as a program shows it to others: without the "\\?\" long-path prefix ("\\?\UNC\"
// becomes the "\\" of a share).
std::string without_long_path_prefix(std::string path);

// The values that make Windows start the entry's executable with a link of its scheme as the
// one argument: the path quoted, so that one with spaces still names the executable.
std::vector<RegistryValue> registry_entries(const HandlerEntry& entry);

}  // namespace zintaro::link_scheme
