/*
 * Table-driven tests for the navigation rules. verdict_for_navigation allows the app's own origin,
 * whatever the case of scheme and host, plus about:blank. is_within_origin accepts only the exact
 * host, with no port, user part or look-alike suffix. shows_response, in these cases, displays
 * only HTML in the top frame and, in subframes, whatever the view can show. verdict_for_new_window
 * sends only http and https addresses to the browser. Each suite's case struct has a PrintTo, so
 * failures name the input.
 */
#include "navigation/navigation_policy.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zintaro::navigation {
namespace {

// Scheme and host without a trailing slash; the cases accept the origin with and without a path,
// query or fragment.
constexpr const char* kOrigin = "zintaro://app.localhost";

struct VerdictCase {
  std::string uri;
  Verdict expected;
};

void PrintTo(const VerdictCase& c, std::ostream* out) {
  *out << c.uri;
}

class NavigationVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(NavigationVerdict, KeepsFramesWithinTheOrigin) {
  EXPECT_EQ(verdict_for_navigation(GetParam().uri, kOrigin), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationVerdict,
    ::testing::Values(VerdictCase{"zintaro://app.localhost/", Verdict::allow},
                      VerdictCase{"zintaro://app.localhost", Verdict::allow},
                      VerdictCase{"zintaro://app.localhost/programs?x=1#y", Verdict::allow},
                      VerdictCase{"ZINTARO://App.LocalHost/", Verdict::allow},
                      VerdictCase{"about:blank", Verdict::allow},
                      VerdictCase{"zintaro://app.localhost.example.org/", Verdict::refuse},
                      VerdictCase{"zintaro://app.localhost@example.org/", Verdict::refuse},
                      VerdictCase{"zintaro://app.localhos/", Verdict::refuse},
                      VerdictCase{"zintaro://other.localhost/", Verdict::refuse},
                      VerdictCase{"https://app.localhost/", Verdict::refuse},
                      VerdictCase{"https://example.org/", Verdict::refuse},
                      VerdictCase{"file:///etc/passwd", Verdict::refuse},
                      VerdictCase{"data:text/html,<p>x</p>", Verdict::refuse},
                      VerdictCase{"javascript:alert(1)", Verdict::refuse}));

struct OriginCase {
  std::string uri;
  bool within;
};

void PrintTo(const OriginCase& c, std::ostream* out) {
  *out << c.uri;
}

class WithinOrigin : public ::testing::TestWithParam<OriginCase> {};

// The private scheme answers its own host only, whatever host name a request carries.
TEST_P(WithinOrigin, MatchesTheOwnHostOnly) {
  EXPECT_EQ(is_within_origin(GetParam().uri, kOrigin), GetParam().within);
}

// The right host with a port, a user part, or no host at all is refused, as is an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, WithinOrigin,
    ::testing::Values(OriginCase{"zintaro://app.localhost/index.html", true},
                      OriginCase{"zintaro://app.localhost?x=1", true},
                      OriginCase{"zintaro://evil.localhost/index.html", false},
                      OriginCase{"zintaro://localhost/index.html", false},
                      OriginCase{"zintaro://app.localhost.evil/index.html", false},
                      OriginCase{"zintaro://app.localhost:8080/index.html", false},
                      OriginCase{"zintaro://user@app.localhost/index.html", false},
                      OriginCase{"zintaro:///index.html", false}, OriginCase{"", false}));

// top_frame marks the main document, not a subframe; view_can_show says whether the view reports
// it can render mime_type.
struct ResponseCase {
  std::string mime_type;
  bool top_frame;
  bool view_can_show;
  bool shown;
};

void PrintTo(const ResponseCase& c, std::ostream* out) {
  *out << c.mime_type << (c.top_frame ? " in the top frame" : " in a frame")
       << (c.view_can_show ? "" : ", not viewable");
}

class ShownResponse : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(ShownResponse, KeepsTheApplicationInTheTopFrame) {
  const auto& c = GetParam();
  EXPECT_EQ(shows_response(c.mime_type, c.top_frame, c.view_can_show), c.shown);
}

// "TEXT/HTML" is shown and "text/html2" is not, so the type is compared whole and without regard
// to case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownResponse,
    ::testing::Values(
        ResponseCase{"text/html", true, true, true}, ResponseCase{"TEXT/HTML", true, true, true},
        ResponseCase{"audio/mpeg", true, true, false}, ResponseCase{"image/png", true, true, false},
        ResponseCase{"text/plain", true, true, false},
        ResponseCase{"text/html2", true, true, false}, ResponseCase{"font/ttf", true, false, false},
        ResponseCase{"image/png", false, true, true}, ResponseCase{"font/ttf", false, false, false},
        ResponseCase{"application/octet-stream", false, false, false}));

// Shares VerdictCase with navigation, since both return a Verdict; here open_in_browser is the
// only outcome besides refuse.
class NewWindowVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(NewWindowVerdict, SendsOnlyWebAddressesToTheBrowser) {
  EXPECT_EQ(verdict_for_new_window(GetParam().uri), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewWindowVerdict,
    ::testing::Values(VerdictCase{"https://www.facebook.com/zintaro", Verdict::open_in_browser},
                      VerdictCase{"HTTP://example.org/", Verdict::open_in_browser},
                      VerdictCase{"zintaro://app.localhost/", Verdict::refuse},
                      VerdictCase{"file:///etc/passwd", Verdict::refuse},
                      VerdictCase{"mailto:info@example.org", Verdict::refuse},
                      VerdictCase{"javascript:alert(1)", Verdict::refuse},
                      VerdictCase{"httpsx://example.org/", Verdict::refuse},
                      VerdictCase{"", Verdict::refuse}));

}  // namespace
}  // namespace zintaro::navigation
