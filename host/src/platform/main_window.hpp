#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

// One message the page posted on the bridge's channel.
struct PageMessage {
  std::string text;
  // The sending document's address where the system reports it, else the top-level page's at
  // the moment the message arrived.
  std::string page_uri;
};
using MessageHandler = std::function<void(PageMessage message)>;

enum class Attention {
  none,           // stop asking
  informational,  // the task-bar entry asks for attention
  critical,       // the caption asks too, where the system can show that
};

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot
};

struct SaveDialogRequest {
  std::string folder;     // where the dialog starts; empty: the system's choice
  std::string file_name;  // proposed name; may be empty
  std::vector<FileFilter> filters;
};
// The chosen file's full path, or nothing when the user cancelled.
using SaveDialogDone = std::function<void(std::optional<std::string> path)>;

// What the bridge needs of the window that shows the page. Only `post` may be called from any
// thread; everything else runs on the window's thread.
class PageWindow {
 public:
  virtual ~PageWindow() = default;

  virtual void post(std::function<void()> work) = 0;
  // Runs `script` in the top-level page; its result and failures are ignored.
  virtual void run_script(const std::string& script) = 0;
  // Asks for the user's attention until the window comes to the front; nothing while it is.
  virtual void request_attention(Attention kind) = 0;
  // Shows the system's save dialog, owned by this window, and calls `done` on this thread.
  virtual void show_save_dialog(const SaveDialogRequest& request, SaveDialogDone done) = 0;
  // Closes the window as the user would, which ends run().
  virtual void close() = 0;
};

// The one window with its web view showing the private origin's start page.
class MainWindow : public PageWindow {
 public:
  // Before run(): `function_source` is a script function expression that is called at document
  // start in the top frame of the private origin's pages only (never in a frame or a page of any
  // other origin) with one argument: a function that posts one string to on_message's handler.
  // That function must keep working, and keep what it posts to itself, whatever the page's own
  // scripts later change (built-ins, the channel object, prototypes).
  virtual void add_initial_script(const std::string& function_source) = 0;
  // Before run(): the page's messages arrive here, on this thread.
  virtual void on_message(MessageHandler handler) = 0;
  // Before run(): called on this thread whenever the top frame begins a new document (the first
  // load, a reload, a navigation), before that document's scripts run; everything the previous
  // document registered is gone by then.
  virtual void on_new_page(std::function<void()> handler) = 0;

  // Shows the window in front of the others, where the system lets a program do that; where it
  // does not, the window asks for attention instead.
  virtual void bring_to_front() = 0;

  // Loads the start page and runs the event loop on the calling thread until the window is
  // closed. An error means the web view could not be made to work (on systems that create it
  // only once the loop runs); the window is gone by then.
  virtual Status run() = 0;
};

// Creates the event loop, then the window and its web view. Everything the operating system
// does for the host goes through here; one backend implements it per system.
Result<std::unique_ptr<MainWindow>> create_main_window(const WindowSpec& config,
                                                       SchemeHandler handler);

}  // namespace zintaro::platform
