#include "updater/http_client.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace zintaro::updater {
namespace {

struct CurlCleanup {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;
using CurlList = std::unique_ptr<curl_slist, CurlCleanup>;

struct Transfer {
  CURL* handle;
  const HttpRequest& request;
  const ChunkObserver& on_chunk;
  HttpResponse response;
  bool refused_status = false;
  bool too_large = false;
};

bool is_success(long status) {
  return status >= 200 && status <= 299;
}

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &transfer.response.status);
  // Returning less than `length` ends the transfer.
  if (!is_success(transfer.response.status)) {
    transfer.refused_status = true;
    return 0;
  }
  auto& body = transfer.response.body;
  if (length > transfer.request.max_body_bytes - body.size()) {
    transfer.too_large = true;
    return 0;
  }
  body.insert(body.end(), data, data + length);
  if (transfer.on_chunk) {
    curl_off_t announced = -1;
    curl_easy_getinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    transfer.on_chunk(length,
                      announced >= 0 ? std::optional<std::uint64_t>(announced) : std::nullopt);
  }
  return length;
}

void initialise_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

Result<HttpResponse> http_get(const HttpRequest& request, const ChunkObserver& on_chunk) {
  initialise_curl_once();
  CurlHandle handle(curl_easy_init());
  if (!handle) return Error{"the HTTP client cannot start"};

  CurlList headers;
  for (const auto& header : request.headers) {
    curl_slist* extended = curl_slist_append(headers.get(), header.c_str());
    if (extended == nullptr) return Error{"the HTTP client is out of memory"};
    headers.release();
    headers.reset(extended);
  }

  Transfer transfer{handle.get(), request, on_chunk, {}};
  char reason[CURL_ERROR_SIZE] = {};
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // A server that stops sending would otherwise hold the worker thread for ever.
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, request.stall_seconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, request.stall_seconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);

  const CURLcode outcome = curl_easy_perform(curl);
  if (transfer.too_large) {
    return Error{"the answer is larger than " + std::to_string(request.max_body_bytes) + " bytes"};
  }
  if (outcome != CURLE_OK && !transfer.refused_status) {
    return Error{reason[0] != '\0' ? reason : curl_easy_strerror(outcome)};
  }
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.response.status);
  return std::move(transfer.response);
}

}  // namespace zintaro::updater
