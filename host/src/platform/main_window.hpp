#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"

namespace zintaro::platform {

struct SchemeResponse {
  std::vector<std::uint8_t> body;
  std::string content_type;
};

// Answers one request of the private origin; called on the main thread with the request's path.
using SchemeHandler = std::function<Result<SchemeResponse>(std::string_view path)>;

// Switches that only a test build turns on, for its test and benchmark runs.
struct TestHooks {
  bool automation = false;        // let a WebDriver session drive the window
  std::string first_draw_script;  // a script that reports the first drawn screen; empty: none
  std::string proxy;  // "http://host:port" every web request goes through; empty: as configured
};

struct WindowSpec {
  std::string identifier;  // names the web view's data folder
  std::string title;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> icon_png;  // empty: the system's default icon
  std::string scheme;                  // the private origin is scheme://host
  std::string host;
  TestHooks test_hooks;

  std::string origin() const { return scheme + "://" + host; }
};

// The one window with its web view showing the private origin's start page.
class MainWindow {
 public:
  virtual ~MainWindow() = default;

  // Runs the event loop on the calling thread until the window is closed.
  virtual void run() = 0;
};

// Creates the event loop, then the window and its web view. Everything the operating system
// does for the host goes through here; one backend implements it per system.
Result<std::unique_ptr<MainWindow>> create_main_window(const WindowSpec& config,
                                                       SchemeHandler handler);

}  // namespace zintaro::platform
