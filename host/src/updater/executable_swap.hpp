#pragma once

#include <filesystem>

#include "result.hpp"

namespace zintaro::updater {

// Puts the package's file named like `executable` in its place: the new program is written next
// to the old one and renamed over it, so the path always holds one whole program. Fails, leaving
// the old program, when the package has no such file or the folder is not this user's to write.
Status replace_executable(const std::filesystem::path& package_folder,
                          const std::filesystem::path& executable);

}  // namespace zintaro::updater
