/*
 * Answers the origin's web resource requests from the host's SchemeHandler. serve_private_origin
 * first registers a filter for the origin, preferring the call that also sees worker requests,
 * then adds a WebResourceRequested handler. That handler reads each request's URI, has
 * answer_resource_request build the answer, and turns it into a WebView2 response through
 * response_of, which gives the body a stream of its own. The handler keeps its own reference to
 * the environment, the origin and the SchemeHandler.
 */
#include "platform/windows/wv2_resources.hpp"

// windows.h first (through the header): shlwapi builds on it.
#include <shlwapi.h>

#include <utility>

#include "platform/windows/win32_text.hpp"
#include "platform/windows/wv2_com.hpp"
#include "platform/windows/wv2_resource_answer.hpp"

namespace zintaro::platform::webview2 {
namespace {

using windows::to_utf8;
using windows::to_wide;

// WebView2 owns what it is given: the bytes are copied into a stream of its own.
ComRef<ICoreWebView2WebResourceResponse> response_of(ICoreWebView2Environment* environment,
                                                     const ResourceAnswer& answer) {
  const ComRef<IStream> body(
      ::SHCreateMemStream(answer.body.data(), static_cast<UINT>(answer.body.size())));
  ComRef<ICoreWebView2WebResourceResponse> response;
  const auto reason = to_wide(answer.reason);
  const auto headers = to_wide(answer.headers);
  // If the stream cannot be made or either text cannot be converted, the response comes back empty
  // and the request gets no answer from here.
  if (!body || !reason || !headers) return response;
  environment->CreateWebResourceResponse(body.get(), answer.status, reason.value().c_str(),
                                         headers.value().c_str(), response.put());
  return response;
}

}  // namespace

HRESULT serve_private_origin(ICoreWebView2Environment* environment, ICoreWebView2* view,
                             const std::string& origin, SchemeHandler handler) {
  const auto filter = to_wide(resource_filter(origin));
  if (!filter) return E_INVALIDARG;
  // The plain filter misses what workers request; runtimes that know the newer call see it all.
  HRESULT filtered = E_NOINTERFACE;
  // When the runtime lacks ICoreWebView2_22, filtered stays E_NOINTERFACE and the older filter
  // call below is used instead.
  if (const auto sources = retained(view).as<ICoreWebView2_22>(IID_ICoreWebView2_22)) {
    filtered = sources->AddWebResourceRequestedFilterWithRequestSourceKinds(
        filter.value().c_str(), COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL,
        COREWEBVIEW2_WEB_RESOURCE_REQUEST_SOURCE_KINDS_ALL);
  }
  if (FAILED(filtered)) {
    filtered = view->AddWebResourceRequestedFilter(filter.value().c_str(),
                                                   COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL);
  }
  if (FAILED(filtered)) return filtered;

  const auto requested = make_handler<ICoreWebView2WebResourceRequestedEventHandler>(
      IID_ICoreWebView2WebResourceRequestedEventHandler,
      [environment = retained(environment), origin, handler = std::move(handler)](
          ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args) {
        ComRef<ICoreWebView2WebResourceRequest> request;
        CoTaskText uri;
        // A request whose URI cannot be read is left unanswered, and the handler still returns
        // S_OK.
        if (FAILED(args->get_Request(request.put())) || FAILED(request->get_Uri(uri.put()))) {
          return S_OK;
        }
        const auto answer = answer_resource_request(to_utf8(uri.str()), origin, handler);
        if (const auto response = response_of(environment.get(), answer)) {
          args->put_Response(response.get());
        }
        return S_OK;
      });
  // The token is dropped, so this handler cannot be removed through it later.
  EventRegistrationToken token;
  return view->add_WebResourceRequested(requested.get(), &token);
}

}  // namespace zintaro::platform::webview2
