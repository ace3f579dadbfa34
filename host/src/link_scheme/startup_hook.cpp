#include "link_scheme/startup_hook.hpp"

namespace zintaro::link_scheme {

// Does nothing yet: no registration is written and no link is forwarded.
Status run_startup_hook(std::string_view, std::string_view) {
  return Done{};
}

}  // namespace zintaro::link_scheme
