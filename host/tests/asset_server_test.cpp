/*
 * Tests the asset server against the fixture site's embedded table. It checks which entry and
 * content type a request maps to, the lines reported when a request falls back, failure without a
 * start page or with an entry that does not decompress, and that the generated table matches the
 * fixture folder. Expected bodies are read from the fixture files on disk.
 */
#include "assets/asset_server.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fixture_site.hpp"

namespace zintaro::assets {
namespace {

using zintaro::testing::fixture_file;

// A request, the table key it should resolve to, and the content type it should be served with.
struct ServeCase {
  std::string request;
  std::string key;
  std::string content_type;
};

// gtest labels each case by its request text alone.
void PrintTo(const ServeCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.request);
}

class Serving : public ::testing::TestWithParam<ServeCase> {};

TEST_P(Serving, AnswersFromTheTableWithTheFileItself) {
  // The diagnostic lines are discarded here; the Diagnostics suite checks them.
  const AssetServer server(fixture_assets(), [](std::string_view) {});
  const auto served = server.serve(GetParam().request);
  ASSERT_TRUE(served.ok()) << served.error().message;
  EXPECT_EQ(served.value().key, GetParam().key);
  EXPECT_EQ(served.value().content_type, GetParam().content_type);
  // The body must equal the file's bytes, so a served entry has been decompressed.
  EXPECT_EQ(served.value().body, fixture_file(GetParam().key));
}

// The query string and fragment are dropped, a trailing slash after a file name still finds the
// file, and a percent escape is decoded once, so "%20" becomes a space.
INSTANTIATE_TEST_SUITE_P(
    Files, Serving,
    ::testing::Values(ServeCase{"/", "/index.html", "text/html"},
                      ServeCase{"", "/index.html", "text/html"},
                      ServeCase{"/index.html?lang=en#top", "/index.html", "text/html"},
                      ServeCase{"/css/global.css?v=2", "/css/global.css", "text/css"},
                      ServeCase{"/assets/index-abc123.js", "/assets/index-abc123.js",
                                "text/javascript"},
                      ServeCase{"/images/logo.png", "/images/logo.png", "image/png"},
                      ServeCase{"/images/logo.png/", "/images/logo.png", "image/png"},
                      ServeCase{"/fonts/Rubik-Regular.ttf", "/fonts/Rubik-Regular.ttf", "font/ttf"},
                      ServeCase{"/tones/beep.mp3", "/tones/beep.mp3", "audio/mpeg"},
                      ServeCase{"/docs/read%20me.txt", "/docs/read me.txt", "text/plain"},
                      ServeCase{"/data.bin", "/data.bin", "application/octet-stream"}));

// A path with no extension tries ".html", then "/index.html" under it, so "/help" finds
// "/help.html" and "/guide/" finds "/guide/index.html". Anything else, including a missing file
// with an extension, gets the start page.
INSTANTIATE_TEST_SUITE_P(
    Fallbacks, Serving,
    ::testing::Values(ServeCase{"/help", "/help.html", "text/html"},
                      ServeCase{"/guide", "/guide/index.html", "text/html"},
                      ServeCase{"/guide/", "/guide/index.html", "text/html"},
                      ServeCase{"/images/missing.png", "/index.html", "text/html"},
                      ServeCase{"/programs", "/index.html", "text/html"},
                      ServeCase{"/exercise/settings?x=1", "/index.html", "text/html"}));

// Nothing a page asks for reaches a file system: odd paths get a table entry or the start page.
INSTANTIATE_TEST_SUITE_P(
    HostilePaths, Serving,
    ::testing::Values(ServeCase{"/../index.html", "/index.html", "text/html"},
                      ServeCase{"/images/../images/logo.png", "/index.html", "text/html"},
                      ServeCase{"/%2e%2e/%2e%2e/etc/passwd", "/index.html", "text/html"},
                      ServeCase{"/images/%2E%2E/help.html", "/index.html", "text/html"},
                      ServeCase{"/%252e%252e/help.html", "/index.html", "text/html"},
                      ServeCase{"/images/logo.png%00", "/index.html", "text/html"},
                      ServeCase{"/help%00.png", "/index.html", "text/html"},
                      ServeCase{"/images\\logo.png", "/index.html", "text/html"},
                      ServeCase{"/images%5Clogo.png", "/index.html", "text/html"},
                      ServeCase{"/..%5C..%5Cwindows%5Cwin.ini", "/index.html", "text/html"},
                      ServeCase{"//etc/passwd", "/index.html", "text/html"}));

// A request and the exact lines the server should report for it, in order.
struct DiagnosticCase {
  std::string request;
  std::vector<std::string> lines;
};

void PrintTo(const DiagnosticCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.request);
}

class Diagnostics : public ::testing::TestWithParam<DiagnosticCase> {};

// serve must succeed even when it reports a miss, and the reported lines must match the expected
// ones exactly, none extra.
TEST_P(Diagnostics, ReportsEachMissOnce) {
  std::vector<std::string> lines;
  const AssetServer server(fixture_assets(),
                           [&lines](std::string_view line) { lines.emplace_back(line); });
  ASSERT_TRUE(server.serve(GetParam().request).ok());
  EXPECT_EQ(lines, GetParam().lines);
}

// A hit reports nothing, and a fallback reports one line naming the path without its leading
// slash. Control bytes are escaped as \x and two lowercase hex digits, so "%0A" gives "\x0a". A
// long path is cut to 200 bytes plus a count of the rest, so a path of 1,000,000 bytes ends in
// "...[+999800 bytes]".
INSTANTIATE_TEST_SUITE_P(
    Cases, Diagnostics,
    ::testing::Values(
        DiagnosticCase{"/images/logo.png", {}}, DiagnosticCase{"/", {}},
        DiagnosticCase{"/programs", {"Asset `programs` not found; fallback to programs.html"}},
        DiagnosticCase{"/help", {"Asset `help` not found; fallback to help.html"}},
        DiagnosticCase{"/a%0Ab%1B",
                       {"Asset `a\\x0ab\\x1b` not found; fallback to a\\x0ab\\x1b.html"}},
        // A path of a megabyte gives a line of a few hundred bytes, not two megabytes.
        DiagnosticCase{"/" + std::string(1'000'000, 'x'),
                       {"Asset `" + std::string(200, 'x') + "...[+999800 bytes]` not found; " +
                        "fallback to " + std::string(200, 'x') + "...[+999800 bytes].html"}}));

// Without "/index.html", an exact key still resolves, but a fallback resolves to null and serve
// fails instead of answering.
TEST(AssetServer, FailsWithoutAStartPage) {
  const unsigned char bytes[] = "x";
  const AssetEntry entries[] = {{"/app.css", bytes, 1, 1}};
  const AssetServer server(entries, [](std::string_view) {});
  EXPECT_EQ(server.resolve("/app.css"), &entries[0]);
  EXPECT_EQ(server.resolve("/programs"), nullptr);
  EXPECT_FALSE(server.serve("/programs").ok());
}

// The stored bytes do not decompress, so serve must fail with a message that names the entry's
// key.
TEST(AssetServer, FailsOnAnEntryThatDoesNotDecompress) {
  const unsigned char garbage[] = "\xff\xff\xff\xff";
  const AssetEntry entries[] = {{"/index.html", garbage, 4, 100}};
  const AssetServer server(entries, [](std::string_view) {});
  const auto served = server.serve("/");
  ASSERT_FALSE(served.ok());
  EXPECT_NE(served.error().message.find("/index.html"), std::string::npos);
}

// The build step's table: every file of the folder under its site path, sorted for lookup.
TEST(EmbeddedTable, HoldsEveryFixtureFileSortedByKey) {
  std::set<std::string> files;
  // Each key is "/" plus the path relative to FIXTURE_SITE_DIR with forward slashes; for example,
  // "images/logo.png" gives "/images/logo.png".
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FIXTURE_SITE_DIR)) {
    if (entry.is_regular_file()) {
      std::string key = "/";
      files.insert(key.append(entry.path().lexically_relative(FIXTURE_SITE_DIR).generic_string()));
    }
  }
  std::vector<std::string> keys;
  for (const AssetEntry& entry : fixture_assets())
    keys.emplace_back(entry.key);
  EXPECT_TRUE(std::ranges::is_sorted(keys));
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), files);
  // The set comparison alone would hide a duplicate key, and comparing the sizes catches it.
  EXPECT_EQ(keys.size(), files.size());
}

}  // namespace
}  // namespace zintaro::assets
