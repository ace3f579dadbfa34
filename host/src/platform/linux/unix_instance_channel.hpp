#pragma once

#include <sys/types.h>

#include "platform/instance_channel.hpp"

namespace zintaro::platform {

// claim_instance for the copies of `user`: a client or a running copy of anyone else is refused.
// The program passes its own user; a test passes another, to be refused without a second account.
Result<std::variant<ReachedRunningCopy, BecameFirstCopy>> claim_instance_of_user(
    std::string_view identifier, uid_t user);

}  // namespace zintaro::platform
