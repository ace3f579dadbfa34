/*
 * Takes an update from manifest to installed program. find_update tries each endpoint for a
 * manifest and compares its version with the running one. check_for_update turns that result into
 * events. download_and_install downloads the package, verifies its minisign signature, extracts it
 * and installs it. Each failure found here is reported through the caller's EmitEvent as an
 * "update-status" event with status "ERROR" and a message.
 */
#include "updater/updater.hpp"

#include "platform/update_install.hpp"
#include "updater/http_client.hpp"
#include "updater/minisign.hpp"

namespace zintaro::updater {
namespace {

using nlohmann::json;

// Any 2xx status counts as success, so 199 and 300 both fail.
bool is_success(long status) {
  return status >= 200 && status <= 299;
}

// The payload is {"status": ..., "error": ...}, and without an error the field is JSON null.
json status_payload(std::string_view status, const std::optional<std::string>& error = {}) {
  return {{"status", status}, {"error", error ? json(*error) : json(nullptr)}};
}

void report_error(const EmitEvent& emit, const Error& error) {
  emit("update-status", status_payload("ERROR", error.message));
}

Result<std::vector<std::uint8_t>> download(const Release& release, const Settings& settings,
                                           const EmitEvent& emit) {
  const HttpRequest request{
      .url = release.package.url,
      .headers = {"Accept: application/octet-stream", "User-Agent: " + settings.user_agent},
      .max_body_bytes = settings.max_package_bytes,
      .stall_seconds = settings.stall_seconds,
  };
  // This runs once for each downloaded chunk, giving the chunk's size and the total size, or null
  // when the total is unknown.
  auto response = http_get(request, [&emit](std::size_t chunk, std::optional<std::uint64_t> total) {
    emit("update-download-progress",
         {{"chunkLength", chunk}, {"contentLength", total ? json(*total) : json(nullptr)}});
  });
  // A transport failure and a non-2xx status both carry the "Network error:" prefix; for example,
  // a 404 gives "Network error: Download request failed with status: 404".
  if (!response) return Error{"Network error: " + response.error().message};
  if (!is_success(response.value().status)) {
    return Error{"Network error: Download request failed with status: " +
                 std::to_string(response.value().status)};
  }
  return std::move(response.value().body);
}

Result<platform::Installed> install(const std::vector<std::uint8_t>& package,
                                    const Release& release, const Settings& settings) {
  // The package is extracted under work_folder, within extract_limits, and nothing has been
  // extracted before this point.
  auto folder = extract_package(package, settings.work_folder, settings.extract_limits);
  if (!folder) return folder.error();
  auto installed = platform::install_update(
      folder.value(), {.executable = settings.executable,
                       .program_arguments = settings.program_arguments,
                       .with_elevated_task = release.package.with_elevated_task});
  // A running installer still reads its files.
  if (!installed || installed.value() != platform::Installed::by_installer) {
    std::error_code ignored;
    std::filesystem::remove_all(folder.value(), ignored);
  }
  return installed;
}

}  // namespace

Result<std::optional<Release>> find_update(const Settings& settings) {
  std::optional<Error> kept;
  std::optional<Manifest> manifest;
  // Endpoints are tried in order, and the first one that yields a parseable manifest wins.
  for (const auto& endpoint : settings.endpoints) {
    const HttpRequest request{
        .url = manifest_address(endpoint, settings.current_version, settings.target),
        .headers = {"Accept: application/json"},
        .max_body_bytes = settings.max_manifest_bytes,
        .stall_seconds = settings.stall_seconds,
    };
    const auto response = http_get(request);
    // A transport failure or a non-2xx status moves on to the next endpoint and is not kept, so
    // only a parse error can reach the final error.
    if (!response || !is_success(response.value().status)) continue;
    // A 204 from any endpoint ends the search with no update, even if a later endpoint would offer
    // one.
    if (response.value().status == 204) return std::optional<Release>{};
    const auto& body = response.value().body;
    auto parsed = parse_manifest(
        std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), settings.target);
    if (!parsed) {
      // Only the last parse error is kept; if no endpoint gives a body that parses, the generic
      // message is used instead.
      kept = parsed.error();
      continue;
    }
    manifest = std::move(parsed).value();
    break;
  }
  if (!manifest)
    return kept.value_or(Error{"Could not fetch a valid release JSON from the remote"});

  const auto running = parse_version(settings.current_version);
  if (!running) return Error{"invalid running version: " + running.error().message};
  // Equal or lower precedence means up to date; for example, a manifest of 1.2.0-beta against a
  // running 1.2.0 yields no release.
  if (manifest->version <= running.value()) return std::optional<Release>{};
  // The package error only matters for a newer manifest, so an older manifest with no usable
  // package still counts as up to date.
  if (!manifest->package) return manifest->package.error();
  // The version text is the normalised to_string form, not the text as written in the manifest.
  return std::optional<Release>(Release{manifest->version.to_string(), manifest->pub_date,
                                        manifest->notes, manifest->package.value()});
}

std::optional<Release> check_for_update(const Settings& settings, const EmitEvent& emit) {
  auto found = find_update(settings);
  if (!found) {
    report_error(emit, found.error());
    return std::nullopt;
  }
  if (!found.value()) {
    emit("update-status", status_payload("UPTODATE"));
    return std::nullopt;
  }
  const Release& release = *found.value();
  emit("update-available", {{"version", release.version},
                            {"date", release.date ? json(*release.date) : json(nullptr)},
                            {"body", release.notes}});
  // The release is moved out so the caller can keep it for a later installation.
  return std::move(found.value());
}

void download_and_install(const Release& release, const Settings& settings, const EmitEvent& emit) {
  emit("update-status", status_payload("PENDING"));
  auto package = download(release, settings, emit);
  if (!package) return report_error(emit, package.error());
  emit("update-status", status_payload("DOWNLOADED"));

  // The signature is checked before install() runs, so an unverified package is never extracted.
  if (auto verified =
          verify_minisign(package.value(), release.package.signature, settings.public_key);
      !verified) {
    return report_error(emit, verified.error());
  }
  const auto installed = install(package.value(), release, settings);
  if (!installed) return report_error(emit, installed.error());
  // An installer that has taken over gets no "DONE" event; the program is ended instead.
  if (installed.value() == platform::Installed::by_installer) {
    settings.end_program();
    return;
  }
  emit("update-status", status_payload("DONE"));
}

}  // namespace zintaro::updater
