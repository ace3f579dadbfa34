#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/main_window.hpp"

// Portable: no Windows header, so the Linux tests run it too.
namespace zintaro::platform::webview2 {

// The web resource filter that hands every request of `origin` to the host.
std::string resource_filter(std::string_view origin);

// One answer to a web resource request, as WebView2's CreateWebResourceResponse takes it.
struct ResourceAnswer {
  int status = 0;
  std::string reason;
  std::string headers;  // "Name: value" lines joined by CR LF
  std::vector<std::uint8_t> body;
};

// The answer to a request for `uri`: the handler's answer to the URI's path (query and fragment
// included; the handler drops them) when the URI is within `origin`, else a refusal. Nothing is
// ever fetched from the network.
ResourceAnswer answer_resource_request(std::string_view uri, std::string_view origin,
                                       const SchemeHandler& handler);

}  // namespace zintaro::platform::webview2
