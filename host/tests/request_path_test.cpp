/*
 * Checks site_path_of against a table of request targets. The expected results cut the target at
 * its first '?' or '#', drop the leading slash, and turn an empty remainder into index.html. They
 * decode valid percent escapes exactly once and leave malformed ones as they are.
 */
#include "assets/request_path.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zintaro::assets {
namespace {

struct PathCase {
  std::string request;
  std::string expected;
};

// Lets gtest name a failing case by its request text alone.
void PrintTo(const PathCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.request);
}

class SitePathOf : public ::testing::TestWithParam<PathCase> {};

TEST_P(SitePathOf, NormalisesTheRequestPath) {
  EXPECT_EQ(site_path_of(GetParam().request), GetParam().expected);
}

// '/programs/' giving 'programs' and '/programs//' giving 'programs/' show that only one trailing
// slash goes. '/%252e' giving '%2e' shows a single decoding pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, SitePathOf,
    ::testing::Values(PathCase{"", "index.html"}, PathCase{"/", "index.html"},
                      PathCase{"/?lang=en", "index.html"}, PathCase{"#top", "index.html"},
                      PathCase{"/css/global.css?v=2", "css/global.css"},
                      PathCase{"/css/global.css#top", "css/global.css"}, PathCase{"/a#b?c", "a"},
                      PathCase{"/programs/", "programs"}, PathCase{"/programs//", "programs/"},
                      PathCase{"/docs/read%20me.txt", "docs/read me.txt"},
                      PathCase{"/%E2%9C%93", "\xE2\x9C\x93"}, PathCase{"/a%2Fb", "a/b"},
                      PathCase{"/x%2F", "x/"}, PathCase{"/100%", "100%"},
                      PathCase{"/%zz%4", "%zz%4"}, PathCase{"/%252e", "%2e"},
                      PathCase{"/%2e%2e/%2e%2e/etc/passwd", "../../etc/passwd"},
                      PathCase{"/a%00b", std::string("a\0b", 3)},
                      PathCase{"/images\\logo.png", "images\\logo.png"}));

}  // namespace
}  // namespace zintaro::assets
