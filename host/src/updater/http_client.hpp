#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "result.hpp"

namespace zintaro::updater {

struct HttpRequest {
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::size_t max_body_bytes = 0;    // a longer body fails the request instead of filling memory
  long stall_seconds = 60;           // no byte for this long fails the request
};

struct HttpResponse {
  long status = 0;
  std::vector<std::uint8_t> body;  // empty unless the status is 2xx
};

// Called for each chunk of a 2xx body as it arrives, with the total the server announced.
using ChunkObserver =
    std::function<void(std::size_t chunk_length, std::optional<std::uint64_t> content_length)>;

// A GET that follows redirects over HTTP and HTTPS. Errors are transport failures and bodies
// beyond the cap; any status, 2xx or not, is a response.
Result<HttpResponse> http_get(const HttpRequest& request, const ChunkObserver& on_chunk = {});

}  // namespace zintaro::updater
