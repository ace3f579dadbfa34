/*
 * Wires the bridge's "update-check" and "update-install" events to the updater and queues each on
 * the single-thread worker, so a check and an installation never overlap. A check keeps the
 * release it finds, and an installation consumes and clears it.
 */
#include "updater/update_listener.hpp"

#include <string>
#include <utility>

namespace zintaro::updater {

UpdateListener::UpdateListener(bridge::Bridge& bridge, Settings settings)
    : bridge_(bridge),
      settings_(std::move(settings)),
      send_([&bridge](std::string_view event, nlohmann::json payload) {
        static_cast<void>(bridge.emit(std::string(event), payload));  // the names are valid
      }) {
  // The names are valid, so listening cannot fail.
  check_listener_ =
      bridge_
          .listen("update-check",
                  [this](const nlohmann::json&) { worker_.submit([this] { check(); }); })
          .value();
  install_listener_ =
      bridge_
          .listen("update-install",
                  [this](const nlohmann::json&) { worker_.submit([this] { install(); }); })
          .value();
}

// This body runs before the members are destroyed, so both handlers are gone before worker_ drains
// its queue.
UpdateListener::~UpdateListener() {
  bridge_.unlisten("update-check", check_listener_);
  bridge_.unlisten("update-install", install_listener_);
}

void UpdateListener::check() {
  auto found = check_for_update(settings_, send_);
  // An up-to-date or failed check returns nothing and leaves an earlier found release in place.
  if (found) found_ = std::move(found);
}

void UpdateListener::install() {
  if (!found_) return;  // no check has offered a release since the last installation
  const Release release = std::move(*found_);
  found_.reset();
  download_and_install(release, settings_, send_);
}

}  // namespace zintaro::updater
