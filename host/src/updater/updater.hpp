#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"
#include "updater/manifest.hpp"
#include "updater/package_archive.hpp"

namespace zintaro::updater {

struct Settings {
  std::vector<std::string> endpoints;  // tried in order
  std::string current_version;
  std::string public_key;  // Base64 of the minisign public-key file
  std::string user_agent;  // the product token sent with the package request
  Target target;
  std::filesystem::path executable;  // the running program, which the update replaces
  std::vector<std::string> program_arguments = {};  // what it was started with, for the installer
  std::filesystem::path work_folder;  // where the package is extracted, in a fresh folder
  std::size_t max_manifest_bytes = 1 << 20;
  std::size_t max_package_bytes = 256 << 20;
  long stall_seconds = 60;
  ExtractLimits extract_limits = {};
  // Ends the program with exit code 0, from the updater's thread, once an installer has started
  // that replaces it (Windows). Main provides it: the window closes after the single-copy
  // rendezvous is let go, so the started program becomes the first copy.
  std::function<void()> end_program = {};
};

// The settings this build was made with, for the executable at `executable`; the caller adds
// `program_arguments` and `end_program`. Defined apart (build_settings.cpp), since only the
// program has the build's constants.
Settings build_settings(std::filesystem::path executable);

struct Release {
  std::string version;  // as the version parser normalises it
  std::optional<std::string> date;
  std::string notes;
  PackageSource package;
};

// Sends one host event to the application: "update-available", "update-status" or
// "update-download-progress" with its payload.
using EmitEvent = std::function<void(std::string_view event, nlohmann::json payload)>;

// Fetches the manifest; a release only when it is newer than the running version.
Result<std::optional<Release>> find_update(const Settings& settings);

// Runs the check and reports it: "update-available", or status "UPTODATE" or "ERROR". Returns
// the release that "update-install" should then install.
std::optional<Release> check_for_update(const Settings& settings, const EmitEvent& emit);

// Downloads, verifies and puts the release in place, reporting status "PENDING", a progress
// event per chunk, "DOWNLOADED", then "DONE" or "ERROR". Nothing is extracted before the
// signature verifies. When an installer takes over, no status follows: `end_program` runs.
void download_and_install(const Release& release, const Settings& settings, const EmitEvent& emit);

}  // namespace zintaro::updater
