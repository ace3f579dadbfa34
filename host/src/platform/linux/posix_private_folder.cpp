/*
 * Creates a new, uniquely named folder under a given parent, one that only its owner can use.
 */
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/private_folder.hpp"

namespace zintaro::platform {

Result<std::filesystem::path> create_private_folder(const std::filesystem::path& parent,
                                                    std::string_view prefix) {
  std::string pattern = (parent / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp replaces the six X's in place with a unique suffix, so afterwards pattern names the
  // created folder.
  if (::mkdtemp(pattern.data()) == nullptr) {  // mode 0700
    return Error{"cannot create a folder in " + parent.string() + ": " + std::strerror(errno)};
  }
  return std::filesystem::path(pattern);
}

}  // namespace zintaro::platform
