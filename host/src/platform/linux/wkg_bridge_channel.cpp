#include "platform/linux/wkg_bridge_channel.hpp"

#include "platform/linux/glib_handles.hpp"

namespace zintaro::platform::gtk {
namespace {

const std::string channel_name = "zintaro";

void on_message(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer channel) {
  const auto& [view, handler] = *static_cast<const BridgeChannel*>(channel);
  // WebKitGTK names no sender: any frame may post here. Only the top frame's initial script holds
  // the key, and it never hands the key to a function the page could replace, so a message with
  // the key comes from that script; the top-level page's address is the one that counts.
  const GCharPtr text(jsc_value_to_string(webkit_javascript_result_get_js_value(message)));
  const gchar* uri = webkit_web_view_get_uri(view);
  handler(PageMessage{text ? text.get() : "", uri != nullptr ? uri : ""});
}

}  // namespace

void add_bridge_script(WebKitWebView* view, const std::string& function_source,
                       const std::string& origin) {
  // Taken before any page script runs: a page that later replaces postMessage (on the handler or
  // its prototype) or Reflect.apply neither sees what the bridge posts nor stops it.
  const std::string script = "(" + function_source + ")(((channel, send, apply) => (text) => " +
                             "apply(send, channel, [text]))(window.webkit.messageHandlers." +
                             channel_name + ", window.webkit.messageHandlers." + channel_name +
                             ".postMessage, Reflect.apply));";
  const std::string pattern = origin + "/*";
  const gchar* const allowed[] = {pattern.c_str(), nullptr};
  WebKitUserScript* user_script =
      webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowed, nullptr);
  webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view),
                                         user_script);
  webkit_user_script_unref(user_script);
}

void connect_bridge_channel(BridgeChannel& channel) {
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(channel.view);
  webkit_user_content_manager_register_script_message_handler(content, channel_name.c_str());
  g_signal_connect(content, ("script-message-received::" + channel_name).c_str(),
                   G_CALLBACK(on_message), &channel);
}

}  // namespace zintaro::platform::gtk
