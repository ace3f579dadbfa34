/*
 * Fills the updater's Settings from the app identity constants and the given executable path.
 */
#include "app_identity.hpp"
#include "updater/updater.hpp"

namespace zintaro::updater {

Settings build_settings(std::filesystem::path executable) {
  std::error_code failure;
  // The error_code overload does not throw; when the temporary folder cannot be found, /tmp is
  // used instead.
  auto work_folder = std::filesystem::temp_directory_path(failure);
  if (failure) work_folder = "/tmp";
  return {
      .endpoints = {std::string(app::update_endpoint)},
      .current_version = std::string(app::version),
      .public_key = std::string(app::update_public_key),
      .user_agent = std::string(app::update_user_agent),
      .target = {std::string(app::update_target_os), std::string(app::update_target_arch)},
      .executable = std::move(executable),
      .work_folder = std::move(work_folder),
  };
}

}  // namespace zintaro::updater
