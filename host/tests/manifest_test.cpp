/*
 * Tests the updater's manifest handling. manifest_address fills an address template with the
 * target, architecture and current version. parse_manifest reads a JSON manifest for linux x86_64
 * and reports either a refusal of the whole manifest or a version, notes, date and a package
 * result that can itself hold an error. The cases cover platform entries winning over top-level
 * fields, "name" standing in for "version", leading "v"s being dropped, null members counting as
 * absent, and the exact message for each missing, mistyped or malformed field.
 */
#include "updater/manifest.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zintaro::updater {
namespace {

// The platform entry looked up for this target is keyed "linux-x86_64", target and arch joined by
// a hyphen, as the MissingPlatformEntry message shows.
const Target linux_target{"linux", "x86_64"};

TEST(ManifestAddress, FillsEveryPlaceholder) {
  // {{current_version}} appears twice, so every occurrence must be replaced, not only the first.
  // An address without placeholders comes back unchanged.
  EXPECT_EQ(manifest_address("https://updates.example/{{target}}/{{arch}}/{{current_version}}"
                             "?from={{current_version}}",
                             "1.0.5", linux_target),
            "https://updates.example/linux/x86_64/1.0.5?from=1.0.5");
  EXPECT_EQ(manifest_address("https://updates.example/latest.json", "1.0.5", linux_target),
            "https://updates.example/latest.json");
}

// Each case either expects the whole manifest refused or expects it parsed with a package that may
// still fail. The name doubles as the printed label and as the test's name suffix.
struct ManifestCase {
  std::string name;
  std::string json;
  std::string version;  // empty: the manifest is refused with `error`
  std::string error;    // with a version: the package's error, empty when it resolves
  PackageSource package = {};
  std::string notes = {};
  std::optional<std::string> pub_date = {};
};

// gtest finds this overload by argument lookup and prints only the case name on failure instead of
// the raw bytes of the struct.
void PrintTo(const ManifestCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadingManifests : public ::testing::TestWithParam<ManifestCase> {};

TEST_P(ReadingManifests, ReadsTheTargetsPackageOrNamesTheFault) {
  const auto& expected = GetParam();
  const auto manifest = parse_manifest(expected.json, linux_target);
  // An empty expected version means the manifest itself must fail, as with a flat manifest lacking
  // url or signature.
  if (expected.version.empty()) {
    ASSERT_FALSE(manifest.ok());
    EXPECT_EQ(manifest.error().message, expected.error);
    return;
  }
  ASSERT_TRUE(manifest.ok()) << manifest.error().message;
  EXPECT_EQ(manifest.value().version.to_string(), expected.version);
  EXPECT_EQ(manifest.value().notes, expected.notes);
  // A null or absent pub_date must come out as an empty optional, not as an empty string.
  EXPECT_EQ(manifest.value().pub_date, expected.pub_date);
  const auto& package = manifest.value().package;
  // A missing or incomplete platform entry fails only the package while the version still parses.
  // MissingPlatformEntry fails even though top-level url and signature are present, so they are
  // not used as a fallback once "platforms" is given.
  if (!expected.error.empty()) {
    ASSERT_FALSE(package.ok());
    EXPECT_EQ(package.error().message, expected.error);
    return;
  }
  ASSERT_TRUE(package.ok()) << package.error().message;
  EXPECT_EQ(package.value().url, expected.package.url);
  EXPECT_EQ(package.value().signature, expected.package.signature);
  EXPECT_EQ(package.value().with_elevated_task, expected.package.with_elevated_task);
}

// The lambda names each instance after its case, so gtest needs every name unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Manifests, ReadingManifests,
    ::testing::Values(
        ManifestCase{"PlatformEntryWinsOverTheTopLevel",
                     R"({"version": "1.0.6", "notes": "Faster sums",
                         "pub_date": "2024-05-01T12:30:00Z",
                         "url": "https://top/p.zip", "signature": "top",
                         "platforms": {
                           "windows-x86_64": {"url": "https://w/p.zip", "signature": "w"},
                           "linux-x86_64": {"url": "https://l/p.zip", "signature": "l",
                                            "with_elevated_task": true}}})",
                     "1.0.6", "", PackageSource{"https://l/p.zip", "l", true}, "Faster sums",
                     "2024-05-01T12:30:00Z"},
        ManifestCase{"FlatForm",
                     R"({"version": "v1.0.6", "url": "https://f/p.zip", "signature": "f",
                         "with_elevated_task": false, "extra": [1, 2]})",
                     "1.0.6", "", PackageSource{"https://f/p.zip", "f", false}},
        ManifestCase{"NameInsteadOfVersion",
                     R"({"name": "vv2.0.0-rc.1", "url": "u", "signature": "s"})", "2.0.0-rc.1", "",
                     PackageSource{"u", "s"}},
        ManifestCase{"NullMembersAreAbsent",
                     R"({"version": "1.0.6", "notes": null, "pub_date": null, "platforms": null,
                         "url": "u", "signature": "s"})",
                     "1.0.6", "", PackageSource{"u", "s"}},
        ManifestCase{"MissingPlatformEntry",
                     R"({"version": "1.0.6", "url": "u", "signature": "s",
                         "platforms": {"windows-x86_64": {"url": "w", "signature": "w"}}})",
                     "1.0.6",
                     "the platform `linux-x86_64` was not found on the response `platforms` "
                     "object"},
        ManifestCase{"PlatformEntryWithoutSignature",
                     R"({"version": "1.0.6", "platforms": {"linux-x86_64": {"url": "l"}}})",
                     "1.0.6", "the `signature` field was not set on the updater response"},
        ManifestCase{"FlatWithoutUrl", R"({"version": "1.0.6", "signature": "s"})", "",
                     "the `url` field was not set on the updater response"},
        ManifestCase{"FlatWithoutSignature", R"({"version": "1.0.6", "url": "u"})", "",
                     "the `signature` field was not set on the updater response"},
        ManifestCase{"BadPubDate",
                     R"({"version": "1.0.6", "pub_date": "yesterday", "url": "u",
                         "signature": "s"})",
                     "", "invalid value for `pub_date`: invalid character at position 1"},
        ManifestCase{"NoVersion", R"({"url": "u", "signature": "s"})", "",
                     "the `version` field was not set on the updater response"},
        ManifestCase{"BadVersion", R"({"version": "1.0", "url": "u", "signature": "s"})", "",
                     "invalid value for `version`: expected major.minor.patch"},
        ManifestCase{"VersionOfTheWrongType", R"({"version": 106, "url": "u", "signature": "s"})",
                     "", "invalid type for `version` on the updater response"},
        ManifestCase{"ElevatedTaskOfTheWrongType",
                     R"({"version": "1.0.6", "url": "u", "signature": "s",
                         "with_elevated_task": "yes"})",
                     "", "invalid type for `with_elevated_task` on the updater response"},
        ManifestCase{"NotJson", "<html>Not found</html>", "",
                     "the updater response is not valid JSON"},
        ManifestCase{"NotAnObject", R"(["1.0.6"])", "",
                     "the updater response is not a JSON object"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zintaro::updater
