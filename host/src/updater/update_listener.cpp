#include "updater/update_listener.hpp"

namespace zintaro::updater {

// Does nothing yet: no update requests are listened for.
void install_update_listener() {}

}  // namespace zintaro::updater
