#include "platform/windows/wv2_bridge_channel.hpp"

#include <cstdio>
#include <utility>

#include "platform/windows/win32_text.hpp"
#include "platform/windows/wv2_com.hpp"
#include "platform/windows/wv2_page_script.hpp"

namespace zintaro::platform::webview2 {

using windows::to_utf8;

HRESULT add_bridge_script(ICoreWebView2* view, const std::string& function_source,
                          const std::string& origin, std::function<void(HRESULT result)> added) {
  const auto script = windows::to_wide(document_created_script(function_source, origin));
  if (!script) return E_INVALIDARG;
  const auto handler =
      make_handler<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler>(
          IID_ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler,
          [added = std::move(added)](HRESULT result, LPCWSTR) {
            added(result);
            return S_OK;
          });
  return view->AddScriptToExecuteOnDocumentCreated(script.value().c_str(), handler.get());
}

HRESULT connect_bridge_channel(ICoreWebView2* view, MessageHandler handler) {
  // The web view raises this for the top-level document only: a frame's messages go to its own
  // frame object, which nothing here subscribes to. The source is the sending document's address,
  // so the bridge can still refuse a top-level page of another origin.
  const auto received = make_handler<ICoreWebView2WebMessageReceivedEventHandler>(
      IID_ICoreWebView2WebMessageReceivedEventHandler,
      [handler = std::move(handler)](ICoreWebView2*,
                                     ICoreWebView2WebMessageReceivedEventArgs* args) {
        CoTaskText text;
        if (FAILED(args->TryGetWebMessageAsString(text.put()))) {
          std::fprintf(stderr, "Bridge: dropped a message that is not text\n");
          return S_OK;
        }
        CoTaskText source;
        args->get_Source(source.put());
        handler(PageMessage{to_utf8(text.str()), to_utf8(source.str())});
        return S_OK;
      });
  EventRegistrationToken token;
  return view->add_WebMessageReceived(received.get(), &token);
}

}  // namespace zintaro::platform::webview2
