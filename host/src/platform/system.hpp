#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "result.hpp"

namespace zintaro::platform {

// The file this process was started from, resolved now: an update may later put another file in
// its place, and a relaunch must start that one.
Result<std::filesystem::path> current_executable();

// Starts `executable` with `arguments` (the program's name excluded) as a process of its own that
// outlives this one and inherits none of its open files.
Status start_program(const std::filesystem::path& executable,
                     const std::vector<std::string>& arguments);

// The user's download folder, or the home folder where there is none.
std::filesystem::path download_folder();

}  // namespace zintaro::platform
