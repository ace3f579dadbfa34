/*
 * Fills in an updater endpoint address and reads the JSON answer into a Manifest. parse_manifest
 * parses without exceptions, reads version, notes and pub_date, then the package through
 * package_for. package_for takes the target's `platforms` entry, or the top-level fields when
 * there is none. All the readers share one rule: an absent or null member is "not set", a wrong
 * type is an error, and each error names its field.
 */
#include "updater/manifest.hpp"

#include <nlohmann/json.hpp>

#include "updater/rfc3339.hpp"

namespace zintaro::updater {
namespace {

using nlohmann::json;

// Searching resumes after the inserted value, so a value containing the placeholder is not
// replaced again and the loop ends. For example, "a/{{arch}}/{{arch}}" with "x86_64" becomes
// "a/x86_64/x86_64".
void replace_all(std::string& text, std::string_view placeholder, std::string_view value) {
  for (auto at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

Error field_not_set(std::string_view field) {
  return Error{"the `" + std::string(field) + "` field was not set on the updater response"};
}

Error invalid_type(std::string_view field) {
  return Error{"invalid type for `" + std::string(field) + "` on the updater response"};
}

// An optional text member: absent or null gives nothing, any other type is an error.
Result<std::optional<std::string>> optional_text(const json& object, std::string_view field) {
  const auto member = object.find(field);
  if (member == object.end() || member->is_null()) return std::optional<std::string>{};
  if (!member->is_string()) return invalid_type(field);
  return std::optional<std::string>(member->get<std::string>());
}

// Unlike optional_text, absent or null is an error here.
Result<std::string> required_text(const json& object, std::string_view field) {
  auto text = optional_text(object, field);
  if (!text) return text.error();
  if (!text.value()) return field_not_set(field);
  return std::move(*text.value());
}

Result<PackageSource> read_package(const json& object) {
  auto url = required_text(object, "url");
  if (!url) return url.error();
  auto signature = required_text(object, "signature");
  if (!signature) return signature.error();
  PackageSource source{std::move(url).value(), std::move(signature).value()};
  // Absent or null leaves the flag false.
  if (const auto flag = object.find("with_elevated_task");
      flag != object.end() && !flag->is_null()) {
    if (!flag->is_boolean()) return invalid_type("with_elevated_task");
    source.with_elevated_task = flag->get<bool>();
  }
  return source;
}

Result<Version> read_version(const json& manifest) {
  // `version` is used whenever the key exists, even when it is null; `name` is only the fallback.
  // A missing value is always reported as `version`.
  const char* field = manifest.contains("version") ? "version" : "name";
  auto text = optional_text(manifest, field);
  if (!text) return text.error();
  if (!text.value()) return field_not_set("version");
  auto version = parse_version(*text.value());
  // The message names the field actually read, e.g. "invalid value for `name`: expected
  // major.minor.patch".
  if (!version) {
    return Error{"invalid value for `" + std::string(field) + "`: " + version.error().message};
  }
  return version;
}

// A null `platforms` counts as absent, so the flat layout is read.
bool has_platforms(const json& manifest) {
  const auto platforms = manifest.find("platforms");
  return platforms != manifest.end() && !platforms->is_null();
}

Result<PackageSource> package_for(const json& manifest, const Target& target) {
  if (!has_platforms(manifest)) return read_package(manifest);
  const auto platforms = manifest.find("platforms");
  if (!platforms->is_object()) return invalid_type("platforms");
  // The key joins os and arch, e.g. "linux-x86_64".
  const auto entry = platforms->find(target.key());
  if (entry == platforms->end()) {
    return Error{"the platform `" + target.key() +
                 "` was not found on the response `platforms` object"};
  }
  if (!entry->is_object()) return invalid_type("platforms." + target.key());
  return read_package(*entry);
}

}  // namespace

std::string manifest_address(std::string_view endpoint, std::string_view current_version,
                             const Target& target) {
  std::string address(endpoint);
  replace_all(address, "{{current_version}}", current_version);
  replace_all(address, "{{target}}", target.os);
  replace_all(address, "{{arch}}", target.arch);
  return address;
}

Result<Manifest> parse_manifest(std::string_view body, const Target& target) {
  // With exceptions off, bad JSON gives a discarded value instead of a throw.
  const json manifest = json::parse(body, nullptr, false);
  if (manifest.is_discarded()) return Error{"the updater response is not valid JSON"};
  if (!manifest.is_object()) return Error{"the updater response is not a JSON object"};

  auto version = read_version(manifest);
  if (!version) return version.error();
  auto notes = optional_text(manifest, "notes");
  if (!notes) return notes.error();
  auto pub_date = optional_text(manifest, "pub_date");
  if (!pub_date) return pub_date.error();
  // Only the shape of pub_date is checked; the text is kept exactly as sent.
  if (pub_date.value()) {
    if (const auto valid = check_rfc3339(*pub_date.value()); !valid) {
      return Error{"invalid value for `pub_date`: " + valid.error().message};
    }
  }
  // With `platforms`, a failure here is stored in the Manifest instead of failing the parse, so
  // the version still reads when this target has no entry.
  auto package = package_for(manifest, target);
  // A flat manifest without `url` or `signature` cannot be read at all.
  if (!has_platforms(manifest) && !package) return package.error();

  // Missing notes become an empty string.
  return Manifest{std::move(version).value(), notes.value().value_or(""),
                  std::move(pub_date).value(), std::move(package)};
}

}  // namespace zintaro::updater
