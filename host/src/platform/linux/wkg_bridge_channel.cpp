#include "platform/linux/wkg_bridge_channel.hpp"

#include "platform/linux/glib_handles.hpp"

namespace zintaro::platform::gtk {
namespace {

const std::string channel_name = "zintaro";

void on_message(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer channel) {
  const auto& [view, handler] = *static_cast<const BridgeChannel*>(channel);
  // Messages carry no sender. Frames never get the key (the initial script runs in the top
  // frame only), so the top-level page is the sender that matters.
  const GCharPtr text(jsc_value_to_string(webkit_javascript_result_get_js_value(message)));
  const gchar* uri = webkit_web_view_get_uri(view);
  handler(PageMessage{text ? text.get() : "", uri != nullptr ? uri : ""});
}

}  // namespace

void add_bridge_script(WebKitWebView* view, const std::string& function_source,
                       const std::string& origin) {
  // The page's own scripts come later and cannot swap the channel under the bridge.
  const std::string script = "(" + function_source + ")(((channel) => (text) => " +
                             "channel.postMessage(text))(window.webkit.messageHandlers." +
                             channel_name + "));";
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
