#include <windows.h>
// windows.h first: the headers below build on it.
#include <WebView2.h>

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/main_window.hpp"
#include "platform/windows/win32_full_screen.hpp"
#include "platform/windows/win32_text.hpp"
#include "platform/windows/wv2_bridge_channel.hpp"
#include "platform/windows/wv2_com.hpp"
#include "platform/windows/wv2_environment.hpp"
#include "platform/windows/wv2_frame_theme.hpp"
#include "platform/windows/wv2_resources.hpp"
#include "platform/windows/wv2_save_dialog.hpp"
#include "platform/windows/wv2_web_view.hpp"
#include "platform/windows/wv2_window_icon.hpp"
#include "platform/windows/wv2_window_placement.hpp"

namespace zintaro::platform {
namespace webview2 {
namespace {

using windows::to_wide;
using Work = std::function<void()>;

// Carries a heap Work in its LPARAM; the window procedure runs and deletes it.
constexpr UINT run_work_message = WM_APP + 1;
constexpr DWORD window_style = WS_OVERLAPPEDWINDOW;

class Wv2MainWindow final : public MainWindow {
 public:
  Wv2MainWindow(const WindowSpec& config, SchemeHandler handler, std::wstring title)
      : config_(config),
        origin_(config.origin()),
        handler_(std::move(handler)),
        title_(std::move(title)) {}

  ~Wv2MainWindow() override {
    if (const HWND window = current_window()) ::DestroyWindow(window);
    for (const HICON icon : icons_) {
      if (icon != nullptr) ::DestroyIcon(icon);
    }
  }

  Status create() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &Wv2MainWindow::procedure;
    window_class.hInstance = instance;
    window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = class_name;
    if (::RegisterClassExW(&window_class) == 0 && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
      return windows::system_error("the window class cannot be registered");
    }
    const HWND window =
        ::CreateWindowExW(0, class_name, title_.c_str(), window_style, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    if (window == nullptr) return windows::system_error("the window cannot be created");
    {
      const std::scoped_lock lock(window_mutex_);
      window_ = window;
    }
    place(window);
    follow_system_theme(window);
    icons_[0] = window_icon(::GetSystemMetrics(SM_CXICON), config_.icon_png);
    icons_[1] = window_icon(::GetSystemMetrics(SM_CXSMICON), config_.icon_png);
    ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons_[0]));
    ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons_[1]));
    return Done{};
  }

  void add_initial_script(const std::string& function_source) override {
    initial_function_ = function_source;
  }
  void on_message(MessageHandler handler) override { message_handler_ = std::move(handler); }
  void on_new_page(std::function<void()> handler) override { new_page_ = std::move(handler); }

  Status run() override {
    const HWND window = current_window();
    if (window == nullptr) return Error{"the window is gone"};
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::UpdateWindow(window);
    if (auto failure = start_environment(
            config_.identifier, [this](HRESULT result, ICoreWebView2Environment* environment) {
              environment_created(result, environment);
            })) {
      fail(std::move(*failure));
    }
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    if (failure_) return Error{failure_->reason};
    return Done{};
  }

  void bring_to_front() override {
    const HWND window = current_window();
    if (window == nullptr) return;
    if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
    // Windows lets a program take the foreground only in some cases (the copy that handed over
    // allowed it); otherwise the window asks.
    if (!::SetForegroundWindow(window)) request_attention(Attention::critical);
  }

  void post(std::function<void()> work) override {
    // Declared before the lock: work that cannot be posted is deleted after it is released.
    auto task = std::make_unique<Work>(std::move(work));
    const std::scoped_lock lock(window_mutex_);
    if (window_ == nullptr) return;
    if (::PostMessageW(window_, run_work_message, 0, reinterpret_cast<LPARAM>(task.get()))) {
      task.release();
    }
  }

  void run_script(const std::string& script) override {
    if (!view_) return;
    const auto wide = to_wide(script);
    if (!wide) return;
    // The result is not wanted, but WebView2 asks for a handler.
    const auto ignored = make_handler<ICoreWebView2ExecuteScriptCompletedHandler>(
        IID_ICoreWebView2ExecuteScriptCompletedHandler, [](HRESULT, LPCWSTR) { return S_OK; });
    view_->ExecuteScript(wide.value().c_str(), ignored.get());
  }

  void request_attention(Attention kind) override {
    const HWND window = current_window();
    if (window == nullptr) return;
    FLASHWINFO flash{sizeof(flash), window, FLASHW_STOP, 0, 0};
    if (kind != Attention::none) {
      if (::GetForegroundWindow() == window) return;
      // Until the window comes to the front; the caption too where the kind is critical.
      flash.dwFlags = (kind == Attention::critical ? FLASHW_ALL : FLASHW_TRAY) | FLASHW_TIMERNOFG;
    }
    ::FlashWindowEx(&flash);
  }

  void show_save_dialog(const SaveDialogRequest& request, SaveDialogDone done) override {
    const HWND window = current_window();
    if (window == nullptr) return;
    // Modal: its own message loop keeps this window and the posted work going meanwhile.
    done(ask_save_path(window, request));
  }

  void close() override {
    if (const HWND window = current_window()) ::PostMessageW(window, WM_CLOSE, 0, 0);
  }

 private:
  static constexpr wchar_t class_name[] = L"com.zintaro.math.window";

  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      ::SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<Wv2MainWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return ::DefWindowProcW(window, message, wparam, lparam);
    return self->handle(window, message, wparam, lparam);
  }

  LRESULT handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
      case run_work_message: {
        const std::unique_ptr<Work> work(reinterpret_cast<Work*>(lparam));
        (*work)();
        return 0;
      }
      case WM_SIZE:
        // A minimised window's page need not be drawn.
        if (controller_) controller_->put_IsVisible(wparam != SIZE_MINIMIZED);
        fit_view(window);
        return 0;
      case WM_MOVE:
        // The view's pop-ups (a select's list, the input method's window) follow the window.
        if (controller_) controller_->NotifyParentWindowPositionChanged();
        return 0;
      case WM_SETFOCUS:
        if (controller_) controller_->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
        return 0;
      case WM_DPICHANGED: {
        // Moved to a monitor of another scale: the size the system proposes keeps the page's
        // logical size.
        const auto* proposed = reinterpret_cast<const RECT*>(lparam);
        ::SetWindowPos(window, nullptr, proposed->left, proposed->top,
                       proposed->right - proposed->left, proposed->bottom - proposed->top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        // A full-screen window moved to that monitor covers it (the frame to go back to stays).
        if (windowed_) windows::cover_monitor(window);
        return 0;
      }
      case WM_SETTINGCHANGE:
        if (is_theme_change(lparam)) follow_system_theme(window);
        return ::DefWindowProcW(window, message, wparam, lparam);
      case WM_DESTROY:
        destroyed(window);
        ::PostQuitMessage(0);
        return 0;
      default:
        return ::DefWindowProcW(window, message, wparam, lparam);
    }
  }

  HWND current_window() const {
    const std::scoped_lock lock(window_mutex_);
    return window_;
  }

  // 1024 x 720 logical pixels inside the frame, at the scale of the monitor the window is on.
  void place(HWND window) const {
    const UINT dpi = ::GetDpiForWindow(window);
    RECT frame{0, 0, scaled(config_.width, dpi), scaled(config_.height, dpi)};
    ::AdjustWindowRectExForDpi(&frame, window_style, FALSE, 0, dpi);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
      return;
    }
    const RECT& work = monitor.rcWork;
    const Box placed =
        centred_in({work.left, work.top, work.right - work.left, work.bottom - work.top},
                   frame.right - frame.left, frame.bottom - frame.top);
    ::SetWindowPos(window, nullptr, placed.left, placed.top, placed.width, placed.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void fit_view(HWND window) const {
    if (!controller_) return;
    RECT client{};
    ::GetClientRect(window, &client);
    controller_->put_Bounds(client);
  }

  // Work still queued for the window goes with it, unrun; nothing is posted any more.
  void destroyed(HWND window) {
    {
      const std::scoped_lock lock(window_mutex_);
      window_ = nullptr;
    }
    MSG pending;
    while (::PeekMessageW(&pending, window, run_work_message, run_work_message, PM_REMOVE)) {
      delete reinterpret_cast<Work*>(pending.lParam);
    }
    if (controller_) controller_->Close();
    view_.reset();
    controller_.reset();
    environment_.reset();
  }

  // Ends the loop with `failure` as run()'s error, after telling the user where installing the
  // WebView2 runtime would help.
  void fail(CreationFailure failure) {
    const HWND window = current_window();
    if (window == nullptr || failure_) return;
    failure_ = std::move(failure);
    if (failure_->runtime_missing) show_runtime_missing(window, title_);
    ::DestroyWindow(window);
  }

  void environment_created(HRESULT result, ICoreWebView2Environment* environment) {
    const HWND window = current_window();
    if (window == nullptr || failure_) return;
    if (FAILED(result) || environment == nullptr) {
      return fail(creation_failure("the WebView2 environment cannot be created", result));
    }
    environment_ = retained(environment);
    const auto created = make_handler<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
        IID_ICoreWebView2CreateCoreWebView2ControllerCompletedHandler,
        [this](HRESULT result, ICoreWebView2Controller* controller) {
          controller_created(result, controller);
          return S_OK;
        });
    const HRESULT started = environment->CreateCoreWebView2Controller(window, created.get());
    if (FAILED(started)) fail(creation_failure("the web view cannot be created", started));
  }

  void controller_created(HRESULT result, ICoreWebView2Controller* controller) {
    const HWND window = current_window();
    if (window == nullptr || failure_) {
      if (controller != nullptr) controller->Close();
      return;
    }
    if (FAILED(result) || controller == nullptr) {
      return fail(creation_failure("the web view cannot be created", result));
    }
    controller_ = retained(controller);
    if (const HRESULT got = controller->get_CoreWebView2(view_.put()); FAILED(got)) {
      return fail(creation_failure("the web view cannot be created", got));
    }
    configure_web_view(controller, view_.get());
    fit_view(window);
    if (const HRESULT set_up = set_up_view(); FAILED(set_up)) {
      return fail(creation_failure("the web view cannot be set up", set_up));
    }
    controller->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
    if (initial_function_.empty()) return navigate();
    // Navigating only once the script is in place: the first document gets it too.
    const HRESULT adding =
        add_bridge_script(view_.get(), initial_function_, origin_, [this](HRESULT added) {
          if (FAILED(added)) {
            fail(creation_failure("the bridge's script cannot be added", added));
          } else if (view_) {
            navigate();
          }
        });
    if (FAILED(adding)) fail(creation_failure("the bridge's script cannot be added", adding));
  }

  HRESULT set_up_view() {
    HRESULT result = serve_private_origin(environment_.get(), view_.get(), origin_, handler_);
    if (SUCCEEDED(result)) result = guard_navigation(view_.get(), origin_);
    if (SUCCEEDED(result) && message_handler_) {
      result = connect_bridge_channel(view_.get(), message_handler_);
    }
    EventRegistrationToken token;
    if (SUCCEEDED(result) && new_page_) {
      // Raised for the top document only, before any of its scripts (the bridge's first) run.
      const auto loading = make_handler<ICoreWebView2ContentLoadingEventHandler>(
          IID_ICoreWebView2ContentLoadingEventHandler,
          [this](ICoreWebView2*, ICoreWebView2ContentLoadingEventArgs*) {
            new_page_();
            return S_OK;
          });
      result = view_->add_ContentLoading(loading.get(), &token);
    }
    if (SUCCEEDED(result)) {
      const auto failed = make_handler<ICoreWebView2ProcessFailedEventHandler>(
          IID_ICoreWebView2ProcessFailedEventHandler,
          [this](ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs* args) {
            process_failed(args);
            return S_OK;
          });
      result = view_->add_ProcessFailed(failed.get(), &token);
    }
    if (SUCCEEDED(result)) {
      const auto full_screen =
          make_handler<ICoreWebView2ContainsFullScreenElementChangedEventHandler>(
              IID_ICoreWebView2ContainsFullScreenElementChangedEventHandler,
              [this](ICoreWebView2* view, IUnknown*) {
                follow_full_screen(view);
                return S_OK;
              });
      result = view_->add_ContainsFullScreenElementChanged(full_screen.get(), &token);
    }
    return result;
  }

  // WebView2 shows a full-screen element within its own bounds only: the window covers the
  // monitor while the page has one, and goes back as it was when the page leaves full screen.
  void follow_full_screen(ICoreWebView2* view) {
    const HWND window = current_window();
    BOOL full = FALSE;
    if (window == nullptr || FAILED(view->get_ContainsFullScreenElement(&full))) return;
    if (full && !windowed_) {
      windowed_ = windows::cover_monitor(window);
    } else if (!full && windowed_) {
      windows::restore_frame(window, *windowed_);
      windowed_.reset();
    }
  }

  // A page that crashed is loaded again; without its browser process the web view is gone.
  void process_failed(ICoreWebView2ProcessFailedEventArgs* args) {
    COREWEBVIEW2_PROCESS_FAILED_KIND kind{};
    args->get_ProcessFailedKind(&kind);
    if (kind == COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED) {
      fail({"the WebView2 browser process ended"});
    } else if (kind == COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED && view_) {
      view_->Reload();
    }
  }

  void navigate() {
    const auto start = to_wide(origin_ + "/");
    if (start) view_->Navigate(start.value().c_str());
  }

  const WindowSpec config_;
  const std::string origin_;
  const SchemeHandler handler_;
  const std::wstring title_;
  std::string initial_function_;
  MessageHandler message_handler_;
  std::function<void()> new_page_;

  mutable std::mutex window_mutex_;  // orders post() on any thread with the window's end
  HWND window_ = nullptr;
  HICON icons_[2] = {nullptr, nullptr};  // big, small
  ComRef<ICoreWebView2Environment> environment_;
  ComRef<ICoreWebView2Controller> controller_;
  ComRef<ICoreWebView2> view_;
  std::optional<CreationFailure> failure_;
  std::optional<windows::WindowedFrame> windowed_;  // while the page shows something full screen
};

}  // namespace
}  // namespace webview2

Result<std::unique_ptr<MainWindow>> create_main_window(const WindowSpec& config,
                                                       SchemeHandler handler) {
  // The window's thread is a single-threaded apartment: WebView2 and the shell's dialogs need it.
  const HRESULT apartment =
      ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  if (FAILED(apartment)) {
    return windows::system_error("COM cannot be started on the window's thread",
                                 static_cast<DWORD>(apartment));
  }
  auto title = windows::to_wide(config.title);
  if (!title) return title.error();
  auto window = std::make_unique<webview2::Wv2MainWindow>(config, std::move(handler),
                                                          std::move(title).value());
  if (auto created = window->create(); !created) return created.error();
  return std::unique_ptr<MainWindow>(std::move(window));
}

}  // namespace zintaro::platform
