/*
 * Builds the program's one GTK window around a WebKit view that serves the private origin through
 * a scheme service, and runs the GTK main loop. The constructor wires the window, the view and
 * their signals. add_initial_script, on_message and on_new_page then attach page hooks, and run()
 * loads the origin's root and blocks until the window is destroyed. The destroy signal both quits
 * the loop and clears window_. The methods that touch the window check window_ first, since posted
 * work can still run once it is gone.
 */
#include <gtk/gtk.h>

#include <cstdio>
#include <utility>

#include "platform/linux/glib_handles.hpp"
#include "platform/linux/gtk_save_dialog.hpp"
#include "platform/linux/wkg_bridge_channel.hpp"
#include "platform/linux/wkg_scheme.hpp"
#include "platform/linux/wkg_web_view.hpp"
#include "platform/main_window.hpp"

namespace zintaro::platform {
namespace gtk {
namespace {

// The loader is closed even when the write failed. Its pixbuf belongs to the loader, so it gets a
// reference of its own before the loader handle releases the loader. Data that is not a readable
// image gives null.
GObjectPtr<GdkPixbuf> pixbuf_from_png(const std::vector<std::uint8_t>& png) {
  const GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
  const bool loaded = gdk_pixbuf_loader_write(loader.get(), png.data(), png.size(), nullptr);
  if (!gdk_pixbuf_loader_close(loader.get(), nullptr) || !loaded) return nullptr;
  return GObjectPtr<GdkPixbuf>(
      GDK_PIXBUF(g_object_ref(gdk_pixbuf_loader_get_pixbuf(loader.get()))));
}

// Drops from other programs (files above all) are taken here and never reach the page; drags
// within the page keep working.
gboolean on_drag_motion(GtkWidget*, GdkDragContext* drag, gint, gint, guint time, gpointer) {
  // A drag with a source widget began inside this process, so the view handles it as usual.
  if (gtk_drag_get_source_widget(drag) != nullptr) return FALSE;
  // Answering with no action refuses the drop, and TRUE keeps the view's own handler from running.
  gdk_drag_status(drag, static_cast<GdkDragAction>(0), time);
  return TRUE;
}

gboolean on_drag_drop(GtkWidget*, GdkDragContext* drag, gint, gint, guint time, gpointer) {
  if (gtk_drag_get_source_widget(drag) != nullptr) return FALSE;
  // Reports the drop as failed without asking the source to delete its data.
  gtk_drag_finish(drag, FALSE, FALSE, time);
  return TRUE;
}

// The window asks for attention until it is in front again.
gboolean on_focus_in(GtkWidget* window, GdkEvent*, gpointer) {
  gtk_window_set_urgency_hint(GTK_WINDOW(window), FALSE);
  return FALSE;
}

class GtkMainWindow final : public MainWindow {
 public:
  // Members are built in declaration order: the scheme service first, then the web context that
  // calls into it, then the window.
  GtkMainWindow(const WindowSpec& config, SchemeHandler handler)
      : service_{std::move(handler), config.origin()},
        context_(create_web_context(config, service_)),
        window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
    gtk_window_set_title(GTK_WINDOW(window_), config.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window_), config.width, config.height);
    gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
    set_icon(config.icon_png);
    g_signal_connect(window_, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    // Work posted before the window closed may still run in the loop's last turn.
    g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                       static_cast<GtkMainWindow*>(self)->window_ = nullptr;
                     }),
                     this);
    g_signal_connect(window_, "focus-in-event", G_CALLBACK(on_focus_in), nullptr);

    WebKitWebView* view = create_web_view(context_.get(), config, service_.origin);
    channel_.view = view;
    // A page's window.close() closes the whole window, which then quits the loop through the
    // destroy handlers.
    g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_window_close), window_);
    g_signal_connect(view, "drag-motion", G_CALLBACK(on_drag_motion), nullptr);
    g_signal_connect(view, "drag-drop", G_CALLBACK(on_drag_drop), nullptr);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view));
  }

  void add_initial_script(const std::string& function_source) override {
    add_bridge_script(channel_.view, function_source, service_.origin);
  }

  void on_message(MessageHandler handler) override {
    channel_.handler = std::move(handler);
    connect_bridge_channel(channel_);
  }

  void on_new_page(std::function<void()> handler) override {
    new_page_ = std::move(handler);
    // The handler reads new_page_ at each committed load, that is, when a new document starts
    // arriving, so it calls the function stored last.
    g_signal_connect(channel_.view, "load-changed",
                     G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
                       auto& window = *static_cast<GtkMainWindow*>(self);
                       if (event == WEBKIT_LOAD_COMMITTED && window.new_page_) window.new_page_();
                     }),
                     this);
  }

  Status run() override {
    // Loads the root of the private origin, then shows and focuses the view. It blocks in gtk_main
    // until the destroy handler quits the loop.
    webkit_web_view_load_uri(channel_.view, (service_.origin + "/").c_str());
    gtk_widget_show_all(window_);
    gtk_widget_grab_focus(GTK_WIDGET(channel_.view));
    gtk_window_present(GTK_WINDOW(window_));
    gtk_main();
    return Done{};
  }

  void bring_to_front() override {
    if (window_ != nullptr) gtk_window_present(GTK_WINDOW(window_));
  }

  void post(std::function<void()> work) override {
    using Work = std::function<void()>;
    // The work moves to the heap. The idle source runs it once on the main thread
    // (G_SOURCE_REMOVE), and its destroy notify then deletes it, which also happens if the source
    // is removed unrun.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer task) {
          (*static_cast<Work*>(task))();
          return G_SOURCE_REMOVE;
        },
        new Work(std::move(work)), [](gpointer task) { delete static_cast<Work*>(task); });
  }

  void run_script(const std::string& script) override {
    if (window_ == nullptr) return;
    // The script's result is not awaited: there is no cancellable and no callback.
    webkit_web_view_evaluate_javascript(channel_.view, script.c_str(),
                                        static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
  }

  void request_attention(Attention kind) override {
    if (window_ == nullptr) return;
    // Linux has one way to ask: the urgency hint, which the window manager shows as it likes.
    const bool ask = kind != Attention::none && !gtk_window_is_active(GTK_WINDOW(window_));
    gtk_window_set_urgency_hint(GTK_WINDOW(window_), ask);
  }

  void show_save_dialog(const SaveDialogRequest& request, SaveDialogDone done) override {
    if (window_ == nullptr) return;
    gtk::show_save_dialog(GTK_WINDOW(window_), request, std::move(done));
  }

  void close() override {
    // Closes as if the user did, so the destroy handlers quit the loop and clear window_.
    if (window_ != nullptr) gtk_window_close(GTK_WINDOW(window_));
  }

 private:
  void set_icon(const std::vector<std::uint8_t>& png) {
    if (png.empty()) return;
    if (const auto icon = pixbuf_from_png(png)) {
      gtk_window_set_icon(GTK_WINDOW(window_), icon.get());
    } else {
      std::fprintf(stderr, "The window icon is not a readable PNG; using the default.\n");
    }
  }

  SchemeService service_;  // first: the web context calls into it until the context is gone
  GObjectPtr<WebKitWebContext> context_;
  GtkWidget* window_;        // owned by GTK; destroyed when the user closes it
  BridgeChannel channel_{};  // the view is the window's
  std::function<void()> new_page_;
};

}  // namespace
}  // namespace gtk

Result<std::unique_ptr<MainWindow>> create_main_window(const WindowSpec& config,
                                                       SchemeHandler handler) {
  // Desktops match windows to their desktop entry by this name.
  g_set_prgname(config.identifier.c_str());
  g_set_application_name(config.title.c_str());
  // Both names are set before GTK opens the display. gtk_init_check returns false instead of
  // exiting when no display can be opened.
  if (!gtk_init_check(nullptr, nullptr)) {
    return Error{"the display cannot be opened (is DISPLAY or WAYLAND_DISPLAY set?)"};
  }
  return std::unique_ptr<MainWindow>(
      std::make_unique<gtk::GtkMainWindow>(config, std::move(handler)));
}

}  // namespace zintaro::platform
