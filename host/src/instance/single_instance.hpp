#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/instance_channel.hpp"

namespace zintaro::instance {

using Log = std::function<void(std::string_view line)>;

struct FirstCopy {
  // Where later copies hand over; null when it could not be made: this copy then runs alone
  // without hand-overs.
  std::unique_ptr<platform::InstanceServer> server;
};

// The first step at start: hands `first_argument` to a copy of the user's that already runs and
// then answers nothing (this process ends, with exit code 0, without a window); otherwise this is
// the first copy.
std::optional<FirstCopy> settle_single_instance(std::string_view identifier,
                                                std::string_view first_argument, const Log& log);

}  // namespace zintaro::instance
