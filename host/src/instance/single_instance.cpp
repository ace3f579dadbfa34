#include "instance/single_instance.hpp"

namespace zintaro::instance {

// Does nothing yet: until the hand-over exists, every start behaves as the only copy.
bool hand_over_to_running_copy(std::string_view, std::string_view) {
  return false;
}

}  // namespace zintaro::instance
