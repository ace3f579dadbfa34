/*
 * Drives the updater end to end against a local HTTP server: each test serves a manifest and a zip
 * package, calls check_for_update, and when it returns a release calls download_and_install. It
 * then compares the statuses and progress events caught by recorder() with what was expected. The
 * Updating fixture gives every test a fresh program folder holding the old executable, an empty
 * work folder and Settings aimed at the server, while the signing keys are made once per suite.
 * Parameterised suites vary offered versions, manifest shapes, spoilt signatures and hostile
 * archives, and every refusal must leave the old program in place and the work folder empty.
 */
#include "updater/updater.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "as_ordinary_user.hpp"
#include "local_http_server.hpp"
#include "package_fixtures.hpp"

namespace zintaro::updater {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::base64;
using testing::LocalHttpServer;
using testing::make_zip;
using testing::MinisignKey;
using testing::read_text;
using testing::Reply;
using testing::TempFolder;
using testing::ZipEntry;

const std::string old_program = "#!/bin/sh\necho 1.0.5\n";
const std::string new_program = "#!/bin/sh\necho 1.0.6\n";
// The path the endpoint template in SetUp expands to for target linux, arch x86_64 and version
// 1.0.5, as NoContentIsUpToDate checks; offer() serves manifests here.
const std::string manifest_path = "/linux/x86_64/1.0.5/manifest.json";

// One emitted event, appended in order to events_ by recorder().
struct Event {
  std::string name;
  json payload;
};

// Copies the bytes one for one into a string, so that zip bytes can be served as a reply body and
// signed.
std::string as_text(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

class Updating : public ::testing::Test {
 protected:
  // The keys live in a temp folder shared by the suite: trusted signs the packages that should
  // pass, and stranger signs the OtherKey case.
  static void SetUpTestSuite() {
    keys_ = std::make_unique<TempFolder>();
    trusted_ = std::make_unique<MinisignKey>(keys_->path(), "trusted");
    stranger_ = std::make_unique<MinisignKey>(keys_->path(), "stranger");
  }
  // Released in reverse order of creation, so the keys go before the folder that holds them.
  static void TearDownTestSuite() {
    stranger_.reset();
    trusted_.reset();
    keys_.reset();
  }

  // folder_ belongs to the fixture instance, so each test starts with a program folder holding
  // only the old executable and an empty work folder.
  void SetUp() override {
    fs::create_directories(bin());
    fs::create_directories(work());
    testing::write_text(executable(), old_program);
    fs::permissions(executable(), fs::perms(0755));
    // max_package_bytes is 1 << 20 = 1048576, the figure StopsAnEndlessBodyAtTheCap expects in its
    // error; stall_seconds stays at 5 unless a test lowers it.
    settings_ = {
        .endpoints = {server_.url("/{{target}}/{{arch}}/{{current_version}}/manifest.json")},
        .current_version = "1.0.5",
        .public_key = trusted_->public_key_base64(),
        .user_agent = "ZinTaroMath-Test/1",
        .target = {"linux", "x86_64"},
        .executable = executable(),
        .work_folder = work(),
        .max_package_bytes = 1 << 20,
        .stall_seconds = 5,
    };
  }

  // The folder name holds a space, so every install path in these tests carries one.
  fs::path bin() const { return folder_.path() / "program folder"; }
  fs::path work() const { return folder_.path() / "work"; }
  fs::path executable() const { return bin() / "zintaro-math"; }

  // A zip holding one regular file, named like the executable, with mode 0755 and new_program as
  // its content.
  static std::string good_package() {
    return as_text(make_zip({{"zintaro-math", new_program, S_IFREG | 0755}}));
  }

  // Carries a second platform entry besides linux-x86_64, so the updater has to choose the entry
  // that matches its target; the version defaults to 1.0.6, newer than the configured 1.0.5.
  json manifest(const std::string& signature, const std::string& version = "1.0.6") const {
    return {{"version", version},
            {"notes", "Faster sums"},
            {"pub_date", "2024-05-01T12:30:00Z"},
            {"platforms",
             {{"windows-x86_64", {{"url", "https://elsewhere/p.zip"}, {"signature", "w"}}},
              {"linux-x86_64", {{"url", server_.url("/package.zip")}, {"signature", signature}}}}}};
  }

  // A later call replaces the manifest served at the same path, which ReportsManifestFaults relies
  // on.
  void offer(const json& manifest) {
    server_.route(manifest_path, Reply{.body_parts = {manifest.dump()}});
  }

  // Offers 1.0.6 with `package` under `signature`, and checks for it.
  std::optional<Release> offer_and_check(const std::string& package,
                                         const std::string& signature_base64,
                                         Reply package_reply = {}) {
    offer(manifest(signature_base64));
    // Only a reply with no body that is neither endless nor stalled gets the package as its body;
    // so Reply{.status = 404} still carries the package, and only its status makes the download
    // fail.
    if (package_reply.body_parts.empty() && !package_reply.endless && !package_reply.stall) {
      package_reply.body_parts = {package};
    }
    server_.route("/package.zip", package_reply);
    return check_for_update(settings_, recorder());
  }

  // Signs the exact bytes served with the trusted key, so only the reply settings or the archive
  // content can make the install fail.
  std::optional<Release> offer_signed(const std::string& package, Reply package_reply = {}) {
    return offer_and_check(package, base64(trusted_->sign(package)), std::move(package_reply));
  }

  // The lambda captures this, so every event lands in the fixture's events_, whichever call
  // emitted it.
  EmitEvent recorder() {
    return [this](std::string_view name, json payload) {
      events_.push_back({std::string(name), std::move(payload)});
    };
  }

  // The statuses in order, an error as "ERROR: " and its text.
  std::vector<std::string> statuses() const {
    std::vector<std::string> seen;
    for (const auto& event : events_) {
      if (event.name != "update-status") continue;
      const auto status = event.payload["status"].get<std::string>();
      // Non-error statuses must carry a null error; this is checked as a side expectation on every
      // call.
      if (status == "ERROR") {
        seen.push_back("ERROR: " + event.payload["error"].get<std::string>());
      } else {
        EXPECT_TRUE(event.payload["error"].is_null()) << event.payload;
        seen.push_back(status);
      }
    }
    return seen;
  }

  std::vector<json> progress() const {
    std::vector<json> seen;
    for (const auto& event : events_) {
      if (event.name == "update-download-progress") seen.push_back(event.payload);
    }
    return seen;
  }

  // Three checks: the executable still holds the old text, the work folder is empty, and the
  // program folder holds exactly one entry, so no staged copy was left beside the executable.
  void expect_nothing_installed() const {
    EXPECT_EQ(read_text(executable()), old_program);
    EXPECT_TRUE(fs::is_empty(work())) << "something was extracted";
    EXPECT_EQ(std::distance(fs::directory_iterator(bin()), {}), 1) << "a staged file remains";
  }

  // static inline members are defined once for the whole suite, matching SetUpTestSuite and
  // TearDownTestSuite.
  static inline std::unique_ptr<TempFolder> keys_;
  static inline std::unique_ptr<MinisignKey> trusted_;
  static inline std::unique_ptr<MinisignKey> stranger_;
  TempFolder folder_;
  LocalHttpServer server_;
  Settings settings_;
  std::vector<Event> events_;
};

// A 204 reply means no update: one UPTODATE event, only the manifest request made, and it asks for
// JSON.
TEST_F(Updating, NoContentIsUpToDate) {
  server_.route(manifest_path, Reply{.status = 204});
  EXPECT_FALSE(check_for_update(settings_, recorder()));

  EXPECT_EQ(statuses(), std::vector<std::string>{"UPTODATE"});
  EXPECT_EQ(events_.size(), 1u);
  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, manifest_path);
  EXPECT_EQ(requests[0].headers.at("accept"), "application/json");
}

class OfferingAVersionThatIsNotNewer : public Updating,
                                       public ::testing::WithParamInterface<std::string> {};

// The signature is never checked because no download follows; the cases cover an equal version, a
// v prefix, an older one and a pre-release of the current version, all of which must count as not
// newer.
TEST_P(OfferingAVersionThatIsNotNewer, IsUpToDate) {
  offer(manifest("unused", GetParam()));
  EXPECT_FALSE(check_for_update(settings_, recorder()));
  EXPECT_EQ(statuses(), std::vector<std::string>{"UPTODATE"});
  EXPECT_EQ(events_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Versions, OfferingAVersionThatIsNotNewer,
                         ::testing::Values("1.0.5", "v1.0.5", "1.0.4", "1.0.5-rc.1"));

// true moves url and signature to the top level of the manifest in place of the platforms object.
class InstallingANewerVersion : public Updating, public ::testing::WithParamInterface<bool> {};

TEST_P(InstallingANewerVersion, ReplacesTheProgram) {
  const bool flat = GetParam();
  const auto package = good_package();
  const auto signature = base64(trusted_->sign(package));
  auto offered = manifest(signature);
  if (flat) {
    offered.erase("platforms");
    offered["url"] = server_.url("/package.zip");
    offered["signature"] = signature;
  }
  offer(offered);
  server_.route("/package.zip", Reply{.body_parts = {package}});

  // A successful check emits only update-available, with notes as body and pub_date as date, and
  // no status, hence one event.
  const auto release = check_for_update(settings_, recorder());
  ASSERT_TRUE(release) << ::testing::PrintToString(statuses());
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].name, "update-available");
  EXPECT_EQ(
      events_[0].payload,
      json({{"version", "1.0.6"}, {"date", "2024-05-01T12:30:00Z"}, {"body", "Faster sums"}}));

  // Appends to the same events_, so statuses() now reports only the install's statuses, because
  // the check emitted none.
  download_and_install(*release, settings_, recorder());
  EXPECT_EQ(statuses(), (std::vector<std::string>{"PENDING", "DOWNLOADED", "DONE"}));
  EXPECT_EQ(read_text(executable()), new_program);
  // The mode comes from the zip entry's 0755.
  EXPECT_EQ(fs::status(executable()).permissions(), fs::perms(0755));
  EXPECT_TRUE(fs::is_empty(work()));
  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].target, "/package.zip");
  EXPECT_EQ(requests[1].headers.at("accept"), "application/octet-stream");
  EXPECT_EQ(requests[1].headers.at("user-agent"), "ZinTaroMath-Test/1");
}

INSTANTIATE_TEST_SUITE_P(Manifests, InstallingANewerVersion, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Flat" : "PlatformEntry"; });

// Both faults run on one fixture, so their errors accumulate in order; a pub_date with a date but
// no time fails to parse.
TEST_F(Updating, ReportsManifestFaults) {
  auto without_linux = manifest("s");
  without_linux["platforms"].erase("linux-x86_64");
  offer(without_linux);
  EXPECT_FALSE(check_for_update(settings_, recorder()));

  auto undated = manifest("s");
  undated["pub_date"] = "2024-05-01";
  offer(undated);
  EXPECT_FALSE(check_for_update(settings_, recorder()));

  EXPECT_EQ(statuses(),
            (std::vector<std::string>{
                "ERROR: the platform `linux-x86_64` was not found on the response `platforms` "
                "object",
                "ERROR: invalid value for `pub_date`: premature end of input"}));
}

// First pair: a refused connection, then a missing route, gives the generic message. Second pair:
// a JSON error followed by a missing route keeps the JSON error. Third: a good endpoint after two
// failing ones is used.
TEST_F(Updating, TriesEachEndpointAndKeepsTheLastReadingError) {
  server_.route("/broken.json", Reply{.body_parts = {"{\"version\":"}});
  offer(manifest("s"));
  const std::string refused = "http://127.0.0.1:1/manifest.json";

  settings_.endpoints = {refused, server_.url("/missing.json")};
  EXPECT_FALSE(check_for_update(settings_, recorder()));
  settings_.endpoints = {server_.url("/broken.json"), server_.url("/missing.json")};
  EXPECT_FALSE(check_for_update(settings_, recorder()));
  EXPECT_EQ(statuses(),
            (std::vector<std::string>{"ERROR: Could not fetch a valid release JSON from the remote",
                                      "ERROR: the updater response is not valid JSON"}));

  settings_.endpoints = {refused, server_.url("/broken.json"), server_.url(manifest_path)};
  EXPECT_TRUE(check_for_update(settings_, recorder()));
  EXPECT_EQ(events_.back().name, "update-available");
}

// name selects the spoiling in spoilt(); error is the status expected after DOWNLOADED.
struct SignatureCase {
  std::string name;
  std::string error;
};

// Lets gtest print the case by its name.
void PrintTo(const SignatureCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusingSignatures : public Updating, public ::testing::WithParamInterface<SignatureCase> {
 protected:
  // The bytes served and the signature the manifest carries, spoilt as the case says.
  std::pair<std::string, std::string> spoilt(const std::string& package) const {
    // FlippedByte serves the package with the lowest bit of its middle byte flipped but signs the
    // untouched bytes; any name not matched below gets a signature text that is not Base64.
    const auto& name = GetParam().name;
    if (name == "FlippedByte") {
      auto served = package;
      served[served.size() / 2] ^= 0x01;
      return {served, base64(trusted_->sign(package))};
    }
    if (name == "OtherKey") return {package, base64(stranger_->sign(package))};
    if (name == "LegacyAlgorithm") return {package, base64(trusted_->sign(package, true))};
    if (name == "EditedTrustedComment") {
      auto signature = trusted_->sign(package, false, "timestamp:1 file:zintaro-1.0.6.zip");
      // Swaps the first "1.0.6" in the signature text, the one in the trusted comment, for another
      // version of the same length, so the rest of the text is unchanged.
      signature.replace(signature.find("1.0.6"), 5, "9.9.9");
      return {package, base64(signature)};
    }
    return {package, "not*base64"};
  }
};

TEST_P(RefusingSignatures, InstallsNothing) {
  const auto [served, signature] = spoilt(good_package());
  // The check does not verify signatures, so it still offers a release; verification fails only
  // after DOWNLOADED.
  const auto release = offer_and_check(served, signature);
  ASSERT_TRUE(release);
  download_and_install(*release, settings_, recorder());

  EXPECT_EQ(statuses(), (std::vector<std::string>{"PENDING", "DOWNLOADED", GetParam().error}));
  expect_nothing_installed();
}

INSTANTIATE_TEST_SUITE_P(
    Signatures, RefusingSignatures,
    ::testing::Values(
        SignatureCase{"FlippedByte", "ERROR: Verify signature error: InvalidSignature"},
        SignatureCase{"OtherKey", "ERROR: Verify signature error: UnexpectedKeyId"},
        SignatureCase{"EditedTrustedComment",
                      "ERROR: Verify signature error: InvalidGlobalSignature"},
        SignatureCase{"LegacyAlgorithm", "ERROR: Verify signature error: UnexpectedAlgorithm"},
        SignatureCase{"BadBase64",
                      "ERROR: Signature decoding error: the signature is not valid Base64 at "
                      "character 4"}),
    [](const auto& info) { return info.param.name; });

// entries are zipped and signed with the trusted key; error is the status expected after
// DOWNLOADED.
struct ArchiveCase {
  std::string name;
  std::vector<ZipEntry> entries;
  std::string error;
};

void PrintTo(const ArchiveCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusingArchives : public Updating, public ::testing::WithParamInterface<ArchiveCase> {};

TEST_P(RefusingArchives, InstallsNothing) {
  const auto release = offer_signed(as_text(make_zip(GetParam().entries)));
  ASSERT_TRUE(release);
  download_and_install(*release, settings_, recorder());

  EXPECT_EQ(statuses(), (std::vector<std::string>{"PENDING", "DOWNLOADED", GetParam().error}));
  expect_nothing_installed();
  // work() sits inside folder_, so "../zintaro-math" would land here if extraction escaped the
  // work folder.
  EXPECT_FALSE(fs::exists(folder_.path() / "zintaro-math"));
}

// The cases cover a path that climbs out of the work folder, a symbolic link entry, and a package
// holding only a text file and a folder named like the program.
INSTANTIATE_TEST_SUITE_P(
    Archives, RefusingArchives,
    ::testing::Values(
        ArchiveCase{"ParentFolder",
                    {{"../zintaro-math", new_program, S_IFREG | 0755}},
                    "ERROR: Unable to extract the new version: the entry \"../zintaro-math\" "
                    "leads out of the folder"},
        ArchiveCase{"Link",
                    {{"zintaro-math", "/bin/sh", S_IFLNK | 0777}},
                    "ERROR: Unable to extract the new version: the entry \"zintaro-math\" is a "
                    "link"},
        ArchiveCase{"NothingToInstall",
                    {{"README.txt", "Nothing here"}, {"zintaro-math/", "", S_IFDIR | 0755}},
                    "ERROR: Unable to install the new version: the package holds no program "
                    "named zintaro-math"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Updating, SendsOneProgressEventPerChunk) {
  const auto package = good_package();
  // Four parts: three of size / 4 and a last one taking the remainder, served once with the length
  // announced and once without.
  const auto quarter = package.size() / 4;
  const std::vector<std::string> parts = {
      package.substr(0, quarter), package.substr(quarter, quarter),
      package.substr(2 * quarter, quarter), package.substr(3 * quarter)};

  for (const bool announced : {true, false}) {
    events_.clear();
    const auto release =
        offer_signed(package, Reply{.body_parts = parts, .announce_length = announced});
    ASSERT_TRUE(release);
    download_and_install(*release, settings_, recorder());
    EXPECT_EQ(statuses(), (std::vector<std::string>{"PENDING", "DOWNLOADED", "DONE"}));

    // The parts are sent apart in time, so each arrives as its own chunk.
    const auto chunks = progress();
    // At least four, since a part may arrive split into more than one chunk.
    EXPECT_GE(chunks.size(), parts.size());
    std::size_t received = 0;
    for (const auto& chunk : chunks) {
      EXPECT_GT(chunk["chunkLength"].get<std::size_t>(), 0u);
      received += chunk["chunkLength"].get<std::size_t>();
      // contentLength is the package size when the length is announced and null when it is not.
      EXPECT_EQ(chunk["contentLength"], announced ? json(package.size()) : json(nullptr));
    }
    EXPECT_EQ(received, package.size());

    // Progress comes between "PENDING" and "DOWNLOADED".
    const auto first = std::find_if(events_.begin(), events_.end(),
                                    [](const Event& e) { return e.name.ends_with("progress"); });
    // prev on a reverse iterator steps toward the end of events_, so this checks the event just
    // after the last progress event; the ASSERT on first also ensures last exists.
    const auto last = std::find_if(events_.rbegin(), events_.rend(),
                                   [](const Event& e) { return e.name.ends_with("progress"); });
    ASSERT_NE(first, events_.end());
    EXPECT_EQ(std::prev(first)->payload["status"], "PENDING");
    EXPECT_EQ(std::prev(last)->payload["status"], "DOWNLOADED");
  }
}

TEST_F(Updating, StopsAnEndlessBodyAtTheCap) {
  // The server sends data without end, so only the 1048576-byte cap stops the download, before
  // DOWNLOADED.
  const auto release = offer_signed(good_package(), Reply{.endless = true});
  ASSERT_TRUE(release);
  download_and_install(*release, settings_, recorder());

  EXPECT_EQ(statuses(),
            (std::vector<std::string>{
                "PENDING", "ERROR: Network error: the answer is larger than 1048576 bytes"}));
  std::size_t received = 0;
  for (const auto& chunk : progress())
    received += chunk["chunkLength"].get<std::size_t>();
  // The progress reported never goes past the cap, whatever the server went on sending.
  EXPECT_LE(received, settings_.max_package_bytes);
  expect_nothing_installed();
}

TEST_F(Updating, ReportsAFailedOrStalledDownload) {
  auto release = offer_signed(good_package(), Reply{.status = 404});
  ASSERT_TRUE(release);
  download_and_install(*release, settings_, recorder());

  // A server that answers and then sends nothing does not hold the worker for ever.
  settings_.stall_seconds = 1;
  // stall_seconds is lowered to 1 for this download only, so the stall is detected within a
  // second.
  release = offer_signed(good_package(), Reply{.stall = true});
  ASSERT_TRUE(release);
  download_and_install(*release, settings_, recorder());

  const auto seen = statuses();
  // Statuses from both installs: PENDING and the 404 error, then PENDING and the stall error;
  // neither reported progress.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1], "ERROR: Network error: Download request failed with status: 404");
  EXPECT_TRUE(seen[3].starts_with("ERROR: Network error: Operation too slow")) << seen[3];
  EXPECT_TRUE(progress().empty());
  expect_nothing_installed();
}

// Run in a child process that, when the tests run as root, becomes an ordinary user first: root
// may write anywhere.
TEST_F(Updating, KeepsTheProgramWhenItsFolderIsNotTheUsersToWrite) {
  const auto release = offer_signed(good_package());
  ASSERT_TRUE(release);
  // folder_ at 0755 lets an ordinary user reach its folders, the work folder is writable by all,
  // and the program folder is read-only.
  fs::permissions(folder_.path(), fs::perms(0755));
  fs::permissions(work(), fs::perms::all);
  fs::permissions(bin(), fs::perms(0555));

  const auto child = testing::run_as_ordinary_user([&] {
    download_and_install(*release, settings_, recorder());
    // The statuses are sent back as text because the child's recorded events do not reach this
    // process's events_.
    std::string report;
    for (const auto& status : statuses())
      report += status + "\n";
    return report;
  });
  // Restored before any ASSERT can return early, so the temp folder can still be removed.
  fs::permissions(bin(), fs::perms(0755));

  ASSERT_TRUE(child.exited_cleanly);
  const std::string& report = child.text;
  EXPECT_EQ(report, "PENDING\nDOWNLOADED\nERROR: Unable to install the new version: the folder " +
                        bin().string() + " is not writable by this user: Permission denied\n");
  expect_nothing_installed();
}

}  // namespace
}  // namespace zintaro::updater
