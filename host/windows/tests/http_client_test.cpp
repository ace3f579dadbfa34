/*
 * Exercises http_get over WinHTTP against a LocalHttpServer running in the same process: headers
 * sent, progress per chunk, redirects, non-200 statuses, the body cap, the stall timeout and
 * unreachable or malformed addresses. The fixture's get turns a target into the server's URL and
 * records each progress report in chunks_, which a looping test clears between rounds.
 */
#include "updater/http_client.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "local_http_server.hpp"

namespace zintaro::updater {
namespace {

using testing::LocalHttpServer;
using testing::Reply;

// One progress report: the byte count of that chunk and the total length the server announced, if
// any.
struct Chunk {
  std::size_t length;
  std::optional<std::uint64_t> announced;
};

// WinHTTP from this process to a server on 127.0.0.1 in the same process.
class WinHttpClient : public ::testing::Test {
 protected:
  // Defaults are a body cap of 1 << 20 = 1048576 bytes and 30 seconds without data before giving
  // up.
  Result<HttpResponse> get(const std::string& target, std::vector<std::string> headers = {},
                           std::size_t max_body_bytes = 1 << 20, long stall_seconds = 30) {
    return http_get({.url = server_.url(target),
                     .headers = std::move(headers),
                     .max_body_bytes = max_body_bytes,
                     .stall_seconds = stall_seconds},
                    [this](std::size_t length, std::optional<std::uint64_t> announced) {
                      chunks_.push_back({length, announced});
                    });
  }

  static std::string text(const HttpResponse& response) {
    return {response.body.begin(), response.body.end()};
  }

  LocalHttpServer server_;
  std::vector<Chunk> chunks_;
};

TEST_F(WinHttpClient, SendsTheHeadersAndReportsEachChunkWithTheAnnouncedLength) {
  const std::vector<std::string> parts = {"first part ", "second part ", "last"};
  // With announce_length, every report carries the full 27 bytes (11 + 12 + 4); without it, every
  // report carries nullopt. In both cases the chunk lengths add up to 27.
  for (const bool announced : {true, false}) {
    chunks_.clear();
    server_.route("/package.zip?v=1.0.6", Reply{.body_parts = parts, .announce_length = announced});
    const auto response =
        get("/package.zip?v=1.0.6", {"Accept: application/octet-stream", "User-Agent: Test/1"});
    ASSERT_TRUE(response) << response.error().message;
    EXPECT_EQ(response.value().status, 200);
    EXPECT_EQ(text(response.value()), "first part second part last");

    ASSERT_FALSE(chunks_.empty());
    std::size_t received = 0;
    for (const auto& chunk : chunks_) {
      EXPECT_GT(chunk.length, 0u);
      received += chunk.length;
      EXPECT_EQ(chunk.announced, announced ? std::optional<std::uint64_t>(27) : std::nullopt);
    }
    EXPECT_EQ(received, 27u);
  }
  // Only the last request is checked, the one made without an announced length; the server stores
  // header names in lower case.
  const auto request = server_.requests().back();
  EXPECT_EQ(request.target, "/package.zip?v=1.0.6");
  EXPECT_EQ(request.headers.at("accept"), "application/octet-stream");
  EXPECT_EQ(request.headers.at("user-agent"), "Test/1");
}

TEST_F(WinHttpClient, FollowsARedirect) {
  server_.route("/latest.json", Reply{.status = 302, .location = server_.url("/1.0.6.json")});
  server_.route("/1.0.6.json", Reply{.body_parts = {"{}"}});
  const auto response = get("/latest.json");
  ASSERT_TRUE(response) << response.error().message;
  EXPECT_EQ(response.value().status, 200);
  EXPECT_EQ(text(response.value()), "{}");
  // Two requests reached the server: the redirect and its target.
  EXPECT_EQ(server_.requests().size(), 2u);
}

TEST_F(WinHttpClient, AnyOtherStatusIsAnAnswerWithoutItsBody) {
  for (const int status : {204, 404, 500}) {
    server_.route("/manifest.json", Reply{.status = status, .body_parts = {"not for the caller"}});
    const auto response = get("/manifest.json");
    ASSERT_TRUE(response) << response.error().message;
    EXPECT_EQ(response.value().status, status);
    EXPECT_TRUE(response.value().body.empty());
  }
  // For all three statuses the body is dropped and no progress is reported.
  EXPECT_TRUE(chunks_.empty());
}

TEST_F(WinHttpClient, StopsABodyBeyondTheCap) {
  server_.route("/endless", Reply{.endless = true});
  const auto response = get("/endless", {}, 1 << 20);
  ASSERT_FALSE(response);
  EXPECT_EQ(response.error().message, "the answer is larger than 1048576 bytes");
  std::size_t received = 0;
  for (const auto& chunk : chunks_)
    received += chunk.length;
  // Progress may reach the cap but never go past it before the error.
  EXPECT_LE(received, 1u << 20);
}

TEST_F(WinHttpClient, GivesUpOnAServerThatFallsSilent) {
  server_.route("/stall", Reply{.stall = true});
  // A stall_seconds of 1 keeps the test short; the message ends with the wait in seconds.
  const auto response = get("/stall", {}, 1 << 20, 1);
  ASSERT_FALSE(response);
  EXPECT_TRUE(response.error().message.ends_with(": nothing came for 1 s"))
      << response.error().message;
}

TEST_F(WinHttpClient, ReportsAddressesItCannotReach) {
  struct Case {
    std::string url;
    std::string error_start;
  };
  for (const auto& [url, error_start] : {
           // Port 1 on the loopback address is expected to have no listener, so that error starts
           // with the URL and a colon; the ftp scheme and a non-URL are refused by their form.
           Case{"http://127.0.0.1:1/manifest.json", "http://127.0.0.1:1/manifest.json: "},
           Case{"ftp://127.0.0.1/manifest.json",
                "the address ftp://127.0.0.1/manifest.json is not an HTTP or HTTPS URL"},
           Case{"no address", "the address no address is not an HTTP or HTTPS URL"},
       }) {
    const auto response =
        http_get({.url = url, .headers = {}, .max_body_bytes = 1024, .stall_seconds = 30});
    ASSERT_FALSE(response) << url;
    EXPECT_TRUE(response.error().message.starts_with(error_start)) << response.error().message;
  }
}

}  // namespace
}  // namespace zintaro::updater
