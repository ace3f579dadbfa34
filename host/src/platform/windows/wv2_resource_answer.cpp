/*
 * Turns a request URI into a ResourceAnswer. A URI outside the origin gets a 403 and a failed
 * lookup gets a 404, both as plain text. A served answer carries the handler's content type, an
 * Access-Control-Allow-Origin for the origin, and the handler's body moved in.
 */
#include "platform/windows/wv2_resource_answer.hpp"

#include <utility>

#include "navigation/navigation_policy.hpp"

namespace zintaro::platform::webview2 {
namespace {

ResourceAnswer refusal(int status, std::string reason, std::string_view message) {
  return {status, std::move(reason), "Content-Type: text/plain; charset=utf-8",
          std::vector<std::uint8_t>(message.begin(), message.end())};
}

}  // namespace

std::string resource_filter(std::string_view origin) {
  return std::string(origin) + "/*";
}

ResourceAnswer answer_resource_request(std::string_view uri, std::string_view origin,
                                       const SchemeHandler& handler) {
  if (!navigation::is_within_origin(uri, origin)) {
    return refusal(403, "Forbidden", "only " + std::string(origin) + " is served");
  }
  auto response = handler(uri.substr(origin.size()));
  if (!response) return refusal(404, "Not Found", response.error().message);
  SchemeResponse& served = response.value();
  return {200, "OK",
          "Content-Type: " + served.content_type +
              "\r\nAccess-Control-Allow-Origin: " + std::string(origin),
          std::move(served.body)};
}

}  // namespace zintaro::platform::webview2
