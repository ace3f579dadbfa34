#pragma once

#include <windows.h>
// windows.h first: the headers below build on it.
#include <shlobj.h>

#include <filesystem>
#include <string_view>

#include "result.hpp"

namespace zintaro::platform::windows {

// Where the user's known folder `id` (FOLDERID_Downloads, ...) is; `name` names it in the error.
Result<std::filesystem::path> known_folder(REFKNOWNFOLDERID id, std::string_view name);

}  // namespace zintaro::platform::windows
