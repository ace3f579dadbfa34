#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/main_window.hpp"

// The WebView2 window where no WebView2 runtime is installed (as under Wine): the loader beside
// the program is found, the runtime is not. Needs a display (the tests run under Xvfb).
namespace zintaro::platform {
namespace {

struct ShownBox {
  std::wstring title;
  std::wstring text;
};

// Reads each message box of this thread as it opens, presses its button, then runs `pressed`.
class MessageBoxes {
 public:
  explicit MessageBoxes(std::function<void()> pressed)
      : hook_(::SetWindowsHookExW(WH_CBT, &on_event, nullptr, ::GetCurrentThreadId())),
        pressed_(std::move(pressed)) {
    current_ = this;
  }
  ~MessageBoxes() {
    ::UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  const std::vector<ShownBox>& shown() const { return shown_; }

 private:
  static std::wstring text_of(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
  }

  static LRESULT CALLBACK on_event(int code, WPARAM wparam, LPARAM lparam) {
    const auto window = reinterpret_cast<HWND>(wparam);
    wchar_t class_name[16] = L"";
    ::GetClassNameW(window, class_name, 16);
    if (code == HCBT_ACTIVATE && std::wstring_view(class_name) == L"#32770" && current_) {
      // The box's text is its static control of id 0xFFFF.
      current_->shown_.push_back({text_of(window), text_of(::GetDlgItem(window, 0xFFFF))});
      ::PostMessageW(window, WM_COMMAND, IDOK, 0);
      current_->pressed_();
    }
    return ::CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static inline MessageBoxes* current_ = nullptr;
  HHOOK hook_;
  std::function<void()> pressed_;
  std::vector<ShownBox> shown_;
};

WindowSpec program_window() {
  return {.identifier = "com.zintaro.math.test",
          .title = "ZinTaro Math",
          .width = 1024,
          .height = 720,
          .icon_png = {},
          .scheme = "https",
          .host = "app.localhost",
          .test_hooks = {}};
}

SchemeHandler nothing_served() {
  return [](std::string_view) -> Result<SchemeResponse> { return Error{"nothing is served"}; };
}

TEST(WebView2Window, WithoutTheRuntimeSaysWhereToGetItAndRunReturnsTheReason) {
  auto created = create_main_window(program_window(), nothing_served());
  ASSERT_TRUE(created) << created.error().message << " (is there a display?)";
  MainWindow& window = *created.value();

  // Posted from another thread before the loop: it runs on the window's thread, in the message
  // box's loop.
  const DWORD window_thread = ::GetCurrentThreadId();
  std::atomic<DWORD> ran_on{0};
  std::thread([&] { window.post([&] { ran_on = ::GetCurrentThreadId(); }); }).join();

  // Posted once the box's button is pressed: still queued when the window goes, so dropped.
  auto queued = std::make_shared<bool>(false);
  const MessageBoxes boxes([&window, weak = std::weak_ptr<bool>(queued)] {
    window.post([queued = weak.lock()] { *queued = true; });
  });
  const Status ran = window.run();
  ASSERT_FALSE(ran);
  EXPECT_EQ(ran.error().message, "the Microsoft Edge WebView2 Runtime is not installed");
  ASSERT_EQ(boxes.shown().size(), 1u);
  const ShownBox& box = boxes.shown().front();
  EXPECT_EQ(box.title, L"ZinTaro Math");
  for (const wchar_t* part :
       {L"Microsoft Edge WebView2 Runtime", L"суулгаагүй байна", L"not installed on this computer",
        L"https://go.microsoft.com/fwlink/p/?LinkId=2124703"}) {
    EXPECT_NE(box.text.find(part), std::wstring::npos) << "missing: " << std::wstring(part);
  }
  EXPECT_EQ(ran_on, window_thread);
  EXPECT_FALSE(*queued);
  EXPECT_EQ(queued.use_count(), 1) << "the work was neither run nor deleted";

  // The window is gone: what is posted now is dropped, never run.
  auto witness = std::make_shared<bool>(false);
  window.post([witness] { *witness = true; });
  EXPECT_EQ(witness.use_count(), 1);
  EXPECT_FALSE(*witness);
  EXPECT_FALSE(window.run());
}

}  // namespace
}  // namespace zintaro::platform
