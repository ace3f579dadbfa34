// The program's own window and web view on a display of the test's own: what it connects to.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/main_window.hpp"
#include "temp_folder.hpp"
#include "virtual_display.hpp"

namespace zintaro::platform {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::TempFolder;
using testing::write_text;

// A TCP port on 127.0.0.1 that takes connections and never answers.
class Listener {
 public:
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "no listening socket";
    }
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { ::close(fd_); }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Takes the next connection within `timeout_ms` (0: only one already waiting).
  bool take(int timeout_ms) const {
    pollfd waiting{fd_, POLLIN, 0};
    if (::poll(&waiting, 1, timeout_ms) != 1) return false;
    ::close(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
    return true;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A home with no browser but a stand-in that notes the addresses it is asked to open.
void use_home(const TempFolder& home, const fs::path& opened) {
  const fs::path data = home / "data";
  const fs::path config = home / "config";
  fs::create_directories(data / "applications");
  fs::create_directories(config);
  const fs::path browser = home / "browser.sh";
  write_text(browser, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.string() + "'\n");
  fs::permissions(browser, fs::perms::owner_all);
  write_text(data / "applications/stand-in-browser.desktop",
             "[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=" + browser.string() +
                 " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
  write_text(config / "mimeapps.list",
             "[Default Applications]\nx-scheme-handler/http=stand-in-browser.desktop\n"
             "x-scheme-handler/https=stand-in-browser.desktop\n");
  ::setenv("HOME", home.path().c_str(), 1);
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
    ::unsetenv(proxy);
}

// A click of the user's (not a script's: WebKit opens windows only for those) at x, y of the view.
void click(GtkWidget* view, double x, double y) {
  GdkWindow* target = gtk_widget_get_window(view);
  GdkDevice* mouse = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
  for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(target));
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = x;
    event->button.y = y;
    event->button.button = 1;
    gdk_event_set_device(event, mouse);
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
}

GtkWidget* only_view() {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* view = windows != nullptr ? gtk_bin_get_child(GTK_BIN(windows->data)) : nullptr;
  g_list_free(windows);
  return view;
}

// Outside addresses, clicked as the user would, open in the system browser and in no connection
// of the web view's own: WebKit would otherwise connect to their host ahead of the navigation
// (and for a preconnect hint), before anything decided where the address goes.
TEST(WebViewNetwork, ClickedOutsideAddressesOpenInTheBrowserAndTheViewNeverConnectsToThem) {
  const TempFolder home;
  const fs::path opened = home / "opened-in-browser.txt";
  use_home(home, opened);
  const testing::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";

  const Listener outside;
  const Listener page_events;  // the page's own signs: loaded, then clicked
  // Three bands of 100 pixels: a link to a new window, a button that opens one as the
  // application's contact screen does, and a link in the page itself.
  const std::string page =
      "<!doctype html><html><head><link rel='preconnect' href='" + outside.url("/") +
      "'><style>body{margin:0} a,button{display:block;height:100px;width:100%}</style></head>"
      "<body><a href='" +
      outside.url("/new-window") +
      "' target='_blank'>new window</a>"
      "<button onclick=\"window.open('" +
      outside.url("/opened") +
      "', '_blank', 'noopener')\">"
      "open</button><a href='" +
      outside.url("/same") +
      "'>same</a><script>"
      "const tell = (what) => fetch('" +
      page_events.url("/") +
      "' + what, {mode: 'no-cors'});"
      "let clicks = 0;"
      "addEventListener('click', () => { if (++clicks === 3) setTimeout(() => tell('clicked')); });"
      "addEventListener('load', () => tell('loaded'));</script></body></html>";
  auto window = create_main_window({.identifier = "com.zintaro.math",
                                    .title = "ZinTaro Math",
                                    .width = 400,
                                    .height = 300,
                                    .scheme = "zintaro",
                                    .host = "app.localhost"},
                                   [&page](std::string_view) -> Result<SchemeResponse> {
                                     return SchemeResponse{{page.begin(), page.end()}, "text/html"};
                                   });
  ASSERT_TRUE(window) << window.error().message;
  MainWindow& main_window = *window.value();

  // The view's requests go out in order: once the page's last one has come, any the clicks
  // caused came before it. The minutes are only a safety net.
  bool loaded = false;
  bool clicked = false;
  std::thread watcher([&] {
    loaded = page_events.take(60'000);
    if (loaded) {
      main_window.post([] {
        GtkWidget* view = only_view();
        for (const double y : {50.0, 150.0, 250.0})
          click(view, 50, y);
      });
      clicked = page_events.take(60'000);
    }
    for (int i = 0; i < 1200 && std::ranges::count(read_text(opened), '\n') < 2; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    main_window.post([&] { main_window.close(); });
  });
  const Status ran = main_window.run();
  watcher.join();

  ASSERT_TRUE(ran);
  ASSERT_TRUE(loaded && clicked) << "the page did not load or its clicks did not arrive";
  std::vector<std::string> addresses;
  std::istringstream lines(read_text(opened));
  for (std::string line; std::getline(lines, line);)
    addresses.push_back(line);
  std::ranges::sort(addresses);
  EXPECT_EQ(addresses,
            (std::vector<std::string>{outside.url("/new-window"), outside.url("/opened")}));
  EXPECT_FALSE(outside.take(0)) << "the web view connected to the outside host";
}

}  // namespace
}  // namespace zintaro::platform
