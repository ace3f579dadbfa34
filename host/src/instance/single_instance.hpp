#pragma once

#include <string_view>

namespace zintaro::instance {

// Hands `first_argument` to a copy of the program that is already running; true when one took
// it, and this process then ends without a window.
bool hand_over_to_running_copy(std::string_view identifier, std::string_view first_argument);

}  // namespace zintaro::instance
