/*
 * Runs one GET through the curl function table that curl_library() yields, collecting the body in
 * memory. http_get builds a handle and a header list, both freed by CurlCleanup on every return,
 * and points curl's write callback at a Transfer record on its own stack. receive stops the
 * transfer for a non-2xx status or a body past max_body_bytes, and otherwise appends and reports
 * each chunk. http_get then turns those flags and curl's outcome into the result.
 */
#include "updater/http_client.hpp"

#include <memory>

#include "updater/curl_library.hpp"

namespace zintaro::updater {
namespace {

// One deleter for both curl resource kinds; it carries the function table so unique_ptr frees
// through it.
struct CurlCleanup {
  const CurlFunctions* curl;
  void operator()(CURL* handle) const { curl->easy_cleanup(handle); }
  void operator()(curl_slist* list) const { curl->slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;
using CurlList = std::unique_ptr<curl_slist, CurlCleanup>;

// Shared by http_get and receive for a single transfer; it lives on http_get's stack and must
// outlive easy_perform.
struct Transfer {
  const CurlFunctions& curl;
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
  transfer.curl.easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &transfer.response.status);
  // Returning less than `length` ends the transfer.
  if (!is_success(transfer.response.status)) {
    transfer.refused_status = true;
    return 0;
  }
  auto& body = transfer.response.body;
  // The subtraction cannot wrap, because body.size() never passes the cap. With a cap of 100 and
  // 90 bytes held, 10 bytes of room are left, so a 20-byte chunk is refused.
  if (length > transfer.request.max_body_bytes - body.size()) {
    transfer.too_large = true;
    return 0;
  }
  body.insert(body.end(), data, data + length);
  if (transfer.on_chunk) {
    // curl reports -1 when no length was announced, and the observer then gets nullopt.
    curl_off_t announced = -1;
    transfer.curl.easy_getinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    transfer.on_chunk(length,
                      announced >= 0 ? std::optional<std::uint64_t>(announced) : std::nullopt);
  }
  return length;
}

}  // namespace

Result<HttpResponse> http_get(const HttpRequest& request, const ChunkObserver& on_chunk) {
  const auto& library = curl_library();
  if (!library) return library.error();
  const CurlFunctions& curl = library.value();
  const CurlCleanup cleanup{&curl};
  CurlHandle handle(curl.easy_init(), cleanup);
  if (!handle) return Error{"the HTTP client cannot start"};

  CurlList headers(nullptr, cleanup);
  for (const auto& header : request.headers) {
    // slist_append returns the list head, which after the first append is the pointer already
    // owned.
    curl_slist* extended = curl.slist_append(headers.get(), header.c_str());
    if (extended == nullptr) return Error{"the HTTP client is out of memory"};
    // Releasing first keeps reset from freeing the very list it is handed.
    headers.release();
    headers.reset(extended);
  }

  Transfer transfer{curl, handle.get(), request, on_chunk, {}};
  // curl writes its message here during easy_perform, so the buffer must live until then.
  char reason[CURL_ERROR_SIZE] = {};
  CURL* easy = handle.get();
  curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  // A server that stops sending would otherwise hold the worker thread for ever.
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, request.stall_seconds);
  // With LOW_SPEED_TIME, the transfer is aborted when it runs below 1 byte per second for
  // stall_seconds.
  curl.easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl.easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, request.stall_seconds);
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, reason);
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

  const CURLcode outcome = curl.easy_perform(easy);
  // Checked first: the cap aborts through the write callback, so curl's own code would only say
  // "write error".
  if (transfer.too_large) {
    return Error{"the answer is larger than " + std::to_string(request.max_body_bytes) + " bytes"};
  }
  // A refused status also aborts through the callback, but that outcome is returned as a response
  // with an empty body.
  if (outcome != CURLE_OK && !transfer.refused_status) {
    return Error{reason[0] != '\0' ? reason : curl.easy_strerror(outcome)};
  }
  // receive only runs for body bytes, so an empty answer would otherwise leave the status at 0.
  curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &transfer.response.status);
  return std::move(transfer.response);
}

}  // namespace zintaro::updater
