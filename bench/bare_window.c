// The baseline for the host's start-up: a bare WebKitGTK window showing a one-line page, made the
// way the host makes its own so that only the page differs: the same window size and placement, a
// persistent data folder, painting without GL, autoplay allowed, the page served from a secure
// private scheme, and the same first-draw probe (its path in ZINTARO_FIRST_DRAW_PROBE).
// With BARE_START_PAGE and BARE_SITE_DIR it shows that page instead and serves every other address
// from the folder: the benchmark's floor, the host's first screen as a static page with no script.
#include <stdio.h>
#include <string.h>
#include <webkit2/webkit2.h>

static const char page[] =
    "<!doctype html><html><head><meta charset=\"UTF-8\"><title>ZinTaro Math</title>"
    "</head><body><div id=\"root\"><p>ZinTaro Math</p></div></body></html>";

static void on_first_draw(WebKitUserContentManager* content, WebKitJavascriptResult* message,
                          gpointer data) {
  const gint64 now = g_get_monotonic_time();
  gchar* timings = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
  printf("first-drawn %" G_GINT64_FORMAT " %s\n", now, timings);
  fflush(stdout);
  g_free(timings);
}

static void install_probe(WebKitUserContentManager* content, const char* path) {
  gchar* script = NULL;
  if (!g_file_get_contents(path, &script, NULL, NULL)) {
    fprintf(stderr, "bare_window: cannot read %s\n", path);
    return;
  }
  WebKitUserScript* probe =
      webkit_user_script_new(script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, NULL, NULL);
  webkit_user_content_manager_add_script(content, probe);
  webkit_user_script_unref(probe);
  g_free(script);
  webkit_user_content_manager_register_script_message_handler(content, "firstDraw");
  g_signal_connect(content, "script-message-received::firstDraw", G_CALLBACK(on_first_draw), NULL);
}

static void finish(WebKitURISchemeRequest* request, gchar* body, gsize size, const char* type) {
  GInputStream* stream = g_memory_input_stream_new_from_data(body, size, g_free);
  WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, size);
  webkit_uri_scheme_response_set_content_type(reply, type);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", type);
  webkit_uri_scheme_response_set_http_headers(reply, headers);
  webkit_uri_scheme_request_finish_with_response(request, reply);
  g_object_unref(reply);
  g_object_unref(stream);
}

// Whatever is not a file of the folder gets the start page, as the host does for its routes.
static void serve_site(WebKitURISchemeRequest* request, const char* start_page, const char* site) {
  gchar* file = g_build_filename(site, webkit_uri_scheme_request_get_path(request), NULL);
  gchar* body = NULL;
  gsize size = 0;
  if (!g_file_test(file, G_FILE_TEST_IS_REGULAR) ||
      !g_file_get_contents(file, &body, &size, NULL)) {
    g_free(file);
    file = g_strdup(start_page);
    if (!g_file_get_contents(file, &body, &size, NULL)) {
      GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "cannot read %s", file);
      webkit_uri_scheme_request_finish_error(request, error);
      g_error_free(error);
      g_free(file);
      return;
    }
  }
  gchar* type = g_content_type_guess(file, NULL, 0, NULL);
  gchar* mime = g_content_type_get_mime_type(type);
  finish(request, body, size, mime != NULL ? mime : "application/octet-stream");
  g_free(mime);
  g_free(type);
  g_free(file);
}

static void serve_page(WebKitURISchemeRequest* request, gpointer data) {
  const char* start_page = g_getenv("BARE_START_PAGE");
  const char* site = g_getenv("BARE_SITE_DIR");
  if (start_page != NULL && site != NULL) {
    serve_site(request, start_page, site);
  } else {
    finish(request, g_strdup(page), strlen(page), "text/html");
  }
}

static WebKitWebContext* make_context(void) {
  gchar* data = g_build_filename(g_get_user_data_dir(), "bare-window", NULL);
  gchar* cache = g_build_filename(g_get_user_cache_dir(), "bare-window", NULL);
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
      "base-data-directory", data, "base-cache-directory", cache, NULL);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
  g_object_unref(manager);
  g_free(data);
  g_free(cache);
  webkit_web_context_register_uri_scheme(context, "bare", serve_page, NULL, NULL);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "bare");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "bare");
  return context;
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitWebContext* context = make_context();
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  const char* probe = g_getenv("ZINTARO_FIRST_DRAW_PROBE");
  if (probe != NULL) install_probe(content, probe);
  WebKitSettings* settings = webkit_settings_new_with_settings(
      "enable-developer-extras", FALSE, "hardware-acceleration-policy",
      WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, NULL);
  WebKitWebsitePolicies* policies =
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, NULL);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "ZinTaro Math");
  gtk_window_set_default_size(GTK_WINDOW(window), 1024, 720);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  GtkWidget* view =
      GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                              "user-content-manager", content, "website-policies", policies, NULL));
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bare://app.localhost/");
  gtk_widget_show_all(window);
  gtk_widget_grab_focus(view);
  gtk_window_present(GTK_WINDOW(window));
  gtk_main();
  return 0;
}
