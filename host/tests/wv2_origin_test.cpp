/*
 * Checks the host side of the private origin: the filter under which WebView2 hands resource
 * requests to the host, the answer built from a handler's lookup, and the test of a message's
 * source. A URI that differs from the origin in scheme, host, port or user part gets 403 before
 * the handler is asked. Otherwise the rest of the URI, query and fragment included, goes to the
 * handler, whose result becomes a 200 with an Access-Control-Allow-Origin header, or a 404
 * carrying the error's text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/asset_server.hpp"
#include "fixture_site.hpp"
#include "navigation/navigation_policy.hpp"
#include "platform/windows/wv2_resource_answer.hpp"

// The private origin as WebView2 serves it: https://app.localhost, answered by the host.
namespace zintaro::platform::webview2 {
namespace {

using zintaro::testing::fixture_file;

constexpr char origin[] = "https://app.localhost";

// Adapts the asset server to a SchemeHandler: a failed serve passes its error through, and a found
// asset becomes a response with its body moved out and its content type copied. The lambda holds
// the server by reference, so the server must outlive the handler.
SchemeHandler serving_fixture(const assets::AssetServer& server) {
  return [&server](std::string_view path) -> Result<SchemeResponse> {
    auto asset = server.serve(path);
    if (!asset) return asset.error();
    return SchemeResponse{std::move(asset.value().body), std::string(asset.value().content_type)};
  };
}

// The "/" before the wildcard keeps hosts such as app.localhost.example.org out.
TEST(ResourceFilter, CoversEveryPathOfTheOriginAndNoOtherHost) {
  EXPECT_EQ(resource_filter(origin), "https://app.localhost/*");
}

struct Request {
  std::string uri;
  std::string key;  // the fixture file that answers
  std::string content_type;
};

TEST(ResourceAnswer, ServesTheURIsPathFromTheTable) {
  // The empty lambda given as the second argument ignores whatever it is called with.
  const assets::AssetServer server(assets::fixture_assets(), [](std::string_view) {});
  const auto handler = serving_fixture(server);
  // The bare origin, an application route and a missing picture all come back as the start page
  // with 200, so a path the table lacks falls back to /index.html instead of failing.
  for (const auto& request : std::vector<Request>{
           {"https://app.localhost/", "/index.html", "text/html"},
           {"https://app.localhost", "/index.html", "text/html"},
           {"https://app.localhost/css/global.css?v=2#top", "/css/global.css", "text/css"},
           {"https://app.localhost/images/logo.png", "/images/logo.png", "image/png"},
           {"https://app.localhost/fonts/Rubik-Regular.ttf", "/fonts/Rubik-Regular.ttf",
            "font/ttf"},
           // An address of the application's own routes, and a picture that is not there.
           {"https://app.localhost/programs?tab=1", "/index.html", "text/html"},
           {"https://app.localhost/images/none.png", "/index.html", "text/html"},
       }) {
    SCOPED_TRACE(request.uri);
    const ResourceAnswer answer = answer_resource_request(request.uri, origin, handler);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.reason, "OK");
    EXPECT_EQ(answer.headers, "Content-Type: " + request.content_type +
                                  "\r\nAccess-Control-Allow-Origin: https://app.localhost");
    EXPECT_EQ(answer.body, fixture_file(request.key));
  }
}

TEST(ResourceAnswer, HandsTheHandlerThePathWithQueryAndFragment) {
  std::vector<std::string> asked;
  const SchemeHandler recorder = [&asked](std::string_view path) -> Result<SchemeResponse> {
    asked.emplace_back(path);
    return SchemeResponse{{}, "text/plain"};
  };
  (void)answer_resource_request("https://app.localhost/a/b.js?x=1#y", origin, recorder);
  (void)answer_resource_request("https://app.localhost", origin, recorder);
  // The bare origin gives the handler an empty path, not "/"; the table test above shows that the
  // asset server turns "" into the start page.
  EXPECT_EQ(asked, (std::vector<std::string>{"/a/b.js?x=1#y", ""}));
}

TEST(ResourceAnswer, AnswersAFailedLookUpWithItsError) {
  const SchemeHandler failing = [](std::string_view) -> Result<SchemeResponse> {
    return Error{"no start page in the table"};
  };
  const ResourceAnswer answer =
      answer_resource_request("https://app.localhost/index.html", origin, failing);
  EXPECT_EQ(answer.status, 404);
  EXPECT_EQ(answer.headers, "Content-Type: text/plain; charset=utf-8");
  // The error's message itself is the 404 body, sent as plain text.
  EXPECT_EQ(std::string(answer.body.begin(), answer.body.end()), "no start page in the table");
}

TEST(ResourceAnswer, RefusesEveryOtherOriginWithoutAskingTheHandler) {
  bool asked = false;
  const SchemeHandler handler = [&asked](std::string_view) -> Result<SchemeResponse> {
    asked = true;
    return SchemeResponse{{}, "text/html"};
  };
  // Each URI differs from the origin in one way: a longer host, a port, a user part that puts the
  // real host after "@", the http scheme, or another host altogether.
  for (const char* uri : {"https://app.localhost.example.org/", "https://app.localhost:444/",
                          "https://app.localhost@example.org/", "http://app.localhost/",
                          "https://example.org/index.html"}) {
    SCOPED_TRACE(uri);
    EXPECT_EQ(answer_resource_request(uri, origin, handler).status, 403);
  }
  EXPECT_FALSE(asked);
}

// The bridge takes a command only when the message's source (WebMessageReceived's get_Source,
// the sending document's address) is the private origin's.
TEST(MessageSource, OnlyTheOriginsOwnDocumentsCount) {
  for (const char* source : {"https://app.localhost/", "https://app.localhost/index.html",
                             "https://app.localhost/programs?x=1#top", "https://app.localhost"}) {
    EXPECT_TRUE(navigation::is_within_origin(source, origin)) << source;
  }
  for (const char* source :
       {"https://app.localhost.example.org/", "https://app.localhost:8443/",
        "https://app.localhost@example.org/", "http://app.localhost/", "https://example.org/",
        "about:blank", "data:text/html,x", "file:///C:/index.html", ""}) {
    EXPECT_FALSE(navigation::is_within_origin(source, origin)) << source;
  }
}

}  // namespace
}  // namespace zintaro::platform::webview2
