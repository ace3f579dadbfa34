#pragma once

#include <filesystem>
#include <string_view>

#include "result.hpp"

namespace zintaro::platform {

// Creates a new folder under `parent`, named `prefix` and a random tail, that only this user
// may enter, and returns it.
Result<std::filesystem::path> create_private_folder(const std::filesystem::path& parent,
                                                    std::string_view prefix);

}  // namespace zintaro::platform
