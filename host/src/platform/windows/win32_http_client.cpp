/*
 * Performs one HTTP GET through WinHTTP. It first turns the URL and the header lines into wide
 * strings, then opens a session, a connection and a request. Each of these is an Internet wrapper,
 * destroyed in reverse order, so the request closes first. The timeouts come from stall_seconds
 * and redirects are capped. A 2xx answer streams its body through receive_body, which enforces
 * max_body_bytes and reports each chunk. Any other status comes back with an empty body rather
 * than as an error.
 */
#include <windows.h>
// windows.h first: the headers below build on it.
#include <winhttp.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/win32_text.hpp"
#include "updater/http_client.hpp"

namespace zintaro::updater {
namespace {

using platform::windows::to_utf8;
using platform::windows::to_wide;

constexpr DWORD max_redirects = 5;

// Closes the WinHTTP handle it holds.
class Internet {
 public:
  explicit Internet(HINTERNET handle) : handle_(handle) {}
  Internet(Internet&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  // Only move construction is needed, for returning from open_session.
  Internet& operator=(Internet&&) = delete;
  ~Internet() {
    if (handle_ != nullptr) ::WinHttpCloseHandle(handle_);
  }
  HINTERNET get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  HINTERNET handle_;
};

bool is_success(DWORD status) {
  return status >= 200 && status <= 299;
}

// The default argument is evaluated at the call, so it captures the error of the WinHTTP call that
// just failed, provided no other API call comes in between.
Error failure(std::string_view what, const HttpRequest& request, DWORD code = ::GetLastError()) {
  // Wine's WinHTTP passes on the socket's own code.
  if (code == ERROR_WINHTTP_TIMEOUT || code == WSAETIMEDOUT) {
    // For example, with stall_seconds 30 a read timeout reads "the answer broke off: nothing came
    // for 30 s".
    return Error{std::string(what) + ": nothing came for " + std::to_string(request.stall_seconds) +
                 " s"};
  }
  return platform::windows::system_error(what, code, ::GetModuleHandleW(L"winhttp.dll"));
}

struct Address {
  bool secure = false;
  std::wstring host;
  INTERNET_PORT port = 0;
  std::wstring path;  // with the query
};

Result<Address> address_of(const std::string& url) {
  const auto wide = to_wide(url);
  if (!wide) return Error{"the address is not UTF-8"};
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof(parts);
  parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = DWORD(-1);
  // WinHTTP knows no other schemes.
  if (!::WinHttpCrackUrl(wide.value().c_str(), 0, 0, &parts)) {
    return Error{"the address " + url + " is not an HTTP or HTTPS URL"};
  }
  return Address{
      .secure = parts.nScheme == INTERNET_SCHEME_HTTPS,
      .host = std::wstring(parts.lpszHostName, parts.dwHostNameLength),
      .port = parts.nPort,
      .path = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
              std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength),
  };
}

// Each header is expected whole, as "Name: value", and gets CRLF appended. An empty list yields an
// empty string, which the send maps to WINHTTP_NO_ADDITIONAL_HEADERS.
Result<std::wstring> header_lines(const HttpRequest& request) {
  std::wstring lines;
  for (const auto& header : request.headers) {
    auto line = to_wide(header);
    if (!line) return Error{"a request header is not UTF-8"};
    lines += line.value() + L"\r\n";
  }
  return lines;
}

// The session uses the system's proxy settings; a Windows before 8.1 knows only the older way.
Internet open_session() {
  Internet session(::WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                                 WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (session) return session;
  return Internet(::WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                WINHTTP_NO_PROXY_BYPASS, 0));
}

// The announced body size, when the answer has a usable Content-Length.
std::optional<std::uint64_t> content_length(HINTERNET request) {
  // The buffer holds 32 wide characters. A longer value makes the query fail, which yields
  // nothing. On success `size` is the value's length in bytes, without the terminator.
  wchar_t text[32];
  DWORD size = sizeof(text);
  if (!::WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX,
                             text, &size, WINHTTP_NO_HEADER_INDEX)) {
    return std::nullopt;
  }
  const std::string digits = to_utf8(std::wstring_view(text, size / sizeof(wchar_t)));
  std::uint64_t length = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
  // from_chars must consume every character: "1048576" gives 1048576, while "", "-1" and "12a"
  // give nothing.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return length;
}

// Reads until WinHTTP reports nothing more available. body.size() never exceeds max_body_bytes, so
// the subtraction below cannot wrap. For example, with a limit of 1000, 900 bytes held and 200
// available, it fails before reading. on_chunk receives each nonzero read count and the announced
// length, which may be absent.
Status receive_body(HINTERNET handle, const HttpRequest& request, const ChunkObserver& on_chunk,
                    std::vector<std::uint8_t>& body) {
  const auto announced = content_length(handle);
  for (;;) {
    DWORD available = 0;
    if (!::WinHttpQueryDataAvailable(handle, &available)) {
      return failure("the answer broke off", request);
    }
    if (available == 0) return Done{};
    if (available > request.max_body_bytes - body.size()) {
      return Error{"the answer is larger than " + std::to_string(request.max_body_bytes) +
                   " bytes"};
    }
    const std::size_t start = body.size();
    body.resize(start + available);
    DWORD read = 0;
    if (!::WinHttpReadData(handle, body.data() + start, available, &read)) {
      return failure("the answer broke off", request);
    }
    // A read may deliver fewer bytes than were reported available, so the unused tail is dropped.
    body.resize(start + read);
    if (read > 0 && on_chunk) on_chunk(read, announced);
  }
}

}  // namespace

Result<HttpResponse> http_get(const HttpRequest& request, const ChunkObserver& on_chunk) {
  const auto address = address_of(request.url);
  if (!address) return address.error();
  const auto headers = header_lines(request);
  if (!headers) return headers.error();

  const Internet session = open_session();
  if (!session) return failure("the HTTP client cannot start", request);
  // A server that stops sending would otherwise hold the worker thread for ever.
  const int timeout_ms = static_cast<int>(request.stall_seconds * 1000);
  ::WinHttpSetTimeouts(session.get(), timeout_ms, timeout_ms, timeout_ms, timeout_ms);
  const Internet connection(
      ::WinHttpConnect(session.get(), address.value().host.c_str(), address.value().port, 0));
  if (!connection) return failure("cannot reach " + to_utf8(address.value().host), request);
  const Internet handle(::WinHttpOpenRequest(
      connection.get(), L"GET", address.value().path.c_str(), nullptr, WINHTTP_NO_REFERER,
      WINHTTP_DEFAULT_ACCEPT_TYPES, address.value().secure ? WINHTTP_FLAG_SECURE : 0));
  if (!handle) return failure("cannot make the request", request);
  DWORD redirects = max_redirects;
  ::WinHttpSetOption(handle.get(), WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &redirects,
                     sizeof(redirects));

  const std::wstring& lines = headers.value();
  // The header length is given in wide characters.
  if (!::WinHttpSendRequest(handle.get(),
                            lines.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : lines.c_str(),
                            static_cast<DWORD>(lines.size()), WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
      !::WinHttpReceiveResponse(handle.get(), nullptr)) {
    return failure(request.url, request);
  }
  HttpResponse response;
  DWORD status = 0;
  DWORD size = sizeof(status);
  // WINHTTP_QUERY_FLAG_NUMBER returns the status as a DWORD instead of text.
  if (!::WinHttpQueryHeaders(handle.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size,
                             WINHTTP_NO_HEADER_INDEX)) {
    return failure("the answer has no status", request);
  }
  response.status = static_cast<long>(status);
  // A status outside 200..299 is returned as a response with no body; callers must check the
  // status themselves.
  if (!is_success(status)) return response;
  if (auto received = receive_body(handle.get(), request, on_chunk, response.body); !received) {
    return received.error();
  }
  return response;
}

}  // namespace zintaro::updater
