#pragma once

#include <string_view>

#include "result.hpp"

namespace zintaro::updater {

// Checks an RFC 3339 date and time ("2024-05-01T12:30:00Z", "2024-05-01T12:30:00.5+05:00");
// the error names what is wrong.
Status check_rfc3339(std::string_view text);

}  // namespace zintaro::updater
