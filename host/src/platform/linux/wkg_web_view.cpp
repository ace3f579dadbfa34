#include "platform/linux/wkg_web_view.hpp"

#include <cstdio>
#include <string>
#include <string_view>

#include "diagnostics/log_excerpt.hpp"
#include "navigation/navigation_policy.hpp"

namespace zintaro::platform::gtk {
namespace {

std::string user_folder(const gchar* base, const std::string& identifier) {
  const GCharPtr path(g_build_filename(base, identifier.c_str(), nullptr));
  return path.get();
}

void open_in_system_browser(const gchar* uri) {
  GError* raw_error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri, nullptr, &raw_error)) {
    const GErrorPtr error(raw_error);
    std::fprintf(stderr, "Opening %s in the browser failed: %s\n",
                 diagnostics::log_excerpt(uri).c_str(),
                 diagnostics::log_excerpt(error->message).c_str());
  }
}

const gchar* request_uri(WebKitNavigationAction* action) {
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

void decide_response(WebKitResponsePolicyDecision* decision) {
  const gchar* mime_type =
      webkit_uri_response_get_mime_type(webkit_response_policy_decision_get_response(decision));
  if (navigation::shows_response(
          mime_type != nullptr ? mime_type : "",
          webkit_response_policy_decision_is_main_frame_main_resource(decision),
          webkit_response_policy_decision_is_mime_type_supported(decision))) {
    webkit_policy_decision_use(WEBKIT_POLICY_DECISION(decision));
  } else {
    webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
  }
}

// Nothing in the program downloads; a link with the download attribute would start one.
void refuse_download(WebKitWebContext*, WebKitDownload* download, gpointer) {
  std::fprintf(
      stderr, "Refused a download of %s\n",
      diagnostics::log_excerpt(webkit_uri_request_get_uri(webkit_download_get_request(download)))
          .c_str());
  webkit_download_cancel(download);
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer origin) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    decide_response(WEBKIT_RESPONSE_POLICY_DECISION(decision));
    return TRUE;
  }
  const gchar* uri = request_uri(webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
  const auto verdict =
      type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION
          ? navigation::verdict_for_new_window(uri)
          : navigation::verdict_for_navigation(uri, *static_cast<const std::string*>(origin));
  if (verdict == navigation::Verdict::allow) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  if (verdict == navigation::Verdict::open_in_browser) open_in_system_browser(uri);
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// window.open() asks for a view directly, without a new-window policy decision.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer) {
  const gchar* uri = request_uri(action);
  if (navigation::verdict_for_new_window(uri) == navigation::Verdict::open_in_browser) {
    open_in_system_browser(uri);
  }
  return nullptr;
}

// The benchmark's probe script posts to "firstDraw" with the page's own timings as text.
void install_first_draw_probe(WebKitUserContentManager* content, const std::string& script) {
  WebKitUserScript* probe =
      webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, probe);
  webkit_user_script_unref(probe);
  webkit_user_content_manager_register_script_message_handler(content, "firstDraw");
  g_signal_connect(
      content, "script-message-received::firstDraw",
      G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer) {
        const gint64 now = g_get_monotonic_time();
        const GCharPtr timings(jsc_value_to_string(webkit_javascript_result_get_js_value(message)));
        std::printf("first-drawn %" G_GINT64_FORMAT " %s\n", now, timings.get());
        std::fflush(stdout);
      }),
      nullptr);
}

// WebDriver sessions drive the existing view instead of asking for a browser window.
void allow_automation(WebKitWebContext* context, WebKitWebView* view) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(
      context, "automation-started",
      G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
        g_signal_connect(session, "create-web-view",
                         G_CALLBACK(+[](WebKitAutomationSession*, gpointer view) {
                           return static_cast<WebKitWebView*>(view);
                         }),
                         view);
      }),
      view);
}

// Every host, loopback included: a test's proxy must see each request the page makes.
void route_through_proxy(WebKitWebsiteDataManager* manager, const std::string& proxy) {
  WebKitNetworkProxySettings* settings = webkit_network_proxy_settings_new(proxy.c_str(), nullptr);
  webkit_website_data_manager_set_network_proxy_settings(manager, WEBKIT_NETWORK_PROXY_MODE_CUSTOM,
                                                         settings);
  webkit_network_proxy_settings_free(settings);
}

// WebKit connects to a link's host as soon as the link is clicked (and for a page's preconnect
// hints), before the navigation is decided: an outside address would reach its host from the
// view although it only ever opens in the browser. The view talks to nothing it is not asked to.
void turn_off_speculative_connections(WebKitSettings* settings) {
  constexpr std::string_view speculative[] = {"LinkPreconnect", "LinkPreconnectEarlyHints",
                                              "LinkDNSPrefetch"};
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (const std::string_view name : speculative) {
    bool found = false;
    for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
      WebKitFeature* feature = webkit_feature_list_get(features, i);
      if (name == webkit_feature_get_identifier(feature)) {
        webkit_settings_set_feature_enabled(settings, feature, FALSE);
        found = true;
      }
    }
    if (!found) {
      std::fprintf(stderr, "This WebKit has no feature %.*s to turn off\n",
                   static_cast<int>(name.size()), name.data());
    }
  }
  webkit_feature_list_unref(features);
}

}  // namespace

GObjectPtr<WebKitWebContext> create_web_context(const WindowSpec& config, SchemeService& service) {
  // WebKit opens its remote inspector wherever these name, in any program that embeds it: only a
  // test run that lets WebDriver in keeps them.
  if (!config.test_hooks.automation) {
    g_unsetenv("WEBKIT_INSPECTOR_SERVER");
    g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
  }
  const std::string data = user_folder(g_get_user_data_dir(), config.identifier);
  const std::string cache = user_folder(g_get_user_cache_dir(), config.identifier);
  const GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  if (!config.test_hooks.proxy.empty()) route_through_proxy(manager.get(), config.test_hooks.proxy);
  GObjectPtr<WebKitWebContext> context(
      webkit_web_context_new_with_website_data_manager(manager.get()));
  register_private_scheme(context.get(), config.scheme, service);
  g_signal_connect(context.get(), "download-started", G_CALLBACK(refuse_download), nullptr);
  return context;
}

WebKitWebView* create_web_view(WebKitWebContext* context, const WindowSpec& config,
                               const std::string& origin) {
  // Painting without GL: the first screen shows several times sooner where GL is software
  // (measured under Xvfb with Mesa), and the pages are plain 2D.
  const GObjectPtr<WebKitSettings> settings(webkit_settings_new_with_settings(
      "enable-developer-extras", FALSE, "hardware-acceleration-policy",
      WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr));
  turn_off_speculative_connections(settings.get());
  const GObjectPtr<WebKitWebsitePolicies> policies(
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
  const GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
  if (!config.test_hooks.first_draw_script.empty()) {
    install_first_draw_probe(content.get(), config.test_hooks.first_draw_script);
  }
  auto* view = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings.get(),
      "user-content-manager", content.get(), "website-policies", policies.get(),
      "is-controlled-by-automation", config.test_hooks.automation ? TRUE : FALSE, nullptr));
  if (config.test_hooks.automation) allow_automation(context, view);
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy),
                   const_cast<std::string*>(&origin));
  g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
  return view;
}

}  // namespace zintaro::platform::gtk
