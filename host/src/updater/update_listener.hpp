#pragma once

#include <optional>

#include "bridge/bridge.hpp"
#include "updater/updater.hpp"
#include "worker_pool.hpp"

namespace zintaro::updater {

// Answers the application's "update-check" and "update-install" events; the host itself never
// prompts. Checks and installations run one at a time on a thread of their own, and an
// installation takes the release the last successful check found, once.
class UpdateListener {
 public:
  UpdateListener(bridge::Bridge& bridge, Settings settings);
  ~UpdateListener();
  UpdateListener(const UpdateListener&) = delete;
  UpdateListener& operator=(const UpdateListener&) = delete;

 private:
  void check();
  void install();

  bridge::Bridge& bridge_;
  const Settings settings_;
  const EmitEvent send_;
  std::optional<Release> found_;  // touched only on the worker
  bridge::EventId check_listener_ = 0;
  bridge::EventId install_listener_ = 0;
  WorkerPool worker_{1};  // last: it finishes its tasks before the rest goes
};

}  // namespace zintaro::updater
