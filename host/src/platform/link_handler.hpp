#pragma once

#include "link_scheme/desktop_entry.hpp"
#include "result.hpp"

namespace zintaro::platform {

// Makes the entry's executable the current user's handler of links of its scheme, replacing any
// earlier registration, so that it follows the executable when that moves.
Status register_link_handler(const link_scheme::HandlerEntry& entry);

}  // namespace zintaro::platform
