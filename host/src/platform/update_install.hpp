#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "result.hpp"

namespace zintaro::platform {

struct UpdateInstall {
  std::filesystem::path executable;            // the running program
  std::vector<std::string> program_arguments;  // what it was started with
  bool with_elevated_task = false;             // the release offers the administrator's task
};

enum class Installed {
  in_place,      // the new program is in place; starting it again runs the new version
  by_installer,  // an installer runs and replaces the program: this one must end now
};

// Puts an extracted update package in place of the running program: on Linux its new
// executable replaces the running one; on Windows its installer starts, in passive mode, and
// starts the program again with the same arguments once it is done.
Result<Installed> install_update(const std::filesystem::path& package_folder,
                                 const UpdateInstall& install);

}  // namespace zintaro::platform
