#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "platform/main_window.hpp"

namespace zintaro::platform::gtk {

// Runs the bridge's initial function at document start, in the top frame of `origin`'s pages only.
void add_bridge_script(WebKitWebView* view, const std::string& function_source,
                       const std::string& origin);

struct BridgeChannel {
  WebKitWebView* view;
  MessageHandler handler;
};

// Hands every message the page posts on the bridge's channel to the channel's handler; `channel`
// must outlive the view.
void connect_bridge_channel(BridgeChannel& channel);

}  // namespace zintaro::platform::gtk
