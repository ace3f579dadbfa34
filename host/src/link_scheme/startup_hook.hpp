#pragma once

#include <string_view>

#include "result.hpp"

namespace zintaro::link_scheme {

// Registers the program as the handler of its link scheme, then forwards the program's own
// first argument when it is a link. A failure here is fatal to start-up.
Status run_startup_hook(std::string_view identifier, std::string_view first_argument);

}  // namespace zintaro::link_scheme
