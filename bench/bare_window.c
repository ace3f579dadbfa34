// The baseline for the host's start-up: a bare WebKitGTK window of the same size showing a
// one-line page, with the same first-draw probe (its path in ZINTARO_FIRST_DRAW_PROBE).
#include <stdio.h>
#include <webkit2/webkit2.h>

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

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  const char* probe = g_getenv("ZINTARO_FIRST_DRAW_PROBE");
  if (probe != NULL) install_probe(content, probe);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1024, 720);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), "<div id=\"root\"><p>ZinTaro Math</p></div>",
                            NULL);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
