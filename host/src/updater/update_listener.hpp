#pragma once

namespace zintaro::updater {

// Waits for the application to ask for an update check; the host itself never prompts.
void install_update_listener();

}  // namespace zintaro::updater
