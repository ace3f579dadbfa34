/*
 * Locks a WebView2 view to the program's own origin and switches off browser features.
 * configure_web_view turns settings off and reaches the newer interfaces only where the runtime
 * provides them. guard_navigation registers handlers for navigations of the top document and of
 * frames, for new-window requests and for downloads. The navigation handlers ask
 * navigation::verdict_for_navigation and then allow, cancel, or cancel and pass the address to the
 * system browser through ShellExecuteW.
 */
#include "platform/windows/wv2_web_view.hpp"

// windows.h first (through the header): shellapi builds on it.
#include <shellapi.h>

#include <cstdio>

#include "navigation/navigation_policy.hpp"
#include "platform/windows/win32_text.hpp"
#include "platform/windows/wv2_com.hpp"

namespace zintaro::platform::webview2 {
namespace {

using windows::to_utf8;

// Only web addresses come here (navigation::verdict_for_new_window), never a file or a program.
void open_in_system_browser(const std::wstring& uri) {
  // ShellExecuteW returns a pseudo-handle whose value is a result code: 32 or less means failure,
  // so it is cast to an integer and compared.
  const auto opened = reinterpret_cast<INT_PTR>(
      ::ShellExecuteW(nullptr, L"open", uri.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (opened <= 32) {
    std::fprintf(stderr, "Opening %s in the browser failed (%lld)\n", to_utf8(uri).c_str(),
                 static_cast<long long>(opened));
  }
}

// The top document and every frame: within the origin, or not at all.
HRESULT on_navigation_starting(const std::string& origin,
                               ICoreWebView2NavigationStartingEventArgs* args) {
  CoTaskText uri;
  // A navigation whose address cannot be read is cancelled rather than allowed.
  if (FAILED(args->get_Uri(uri.put()))) return args->put_Cancel(TRUE);
  const auto verdict = navigation::verdict_for_navigation(to_utf8(uri.str()), origin);
  if (verdict == navigation::Verdict::allow) return S_OK;
  // The view still cancels its own navigation after the address goes to the browser; any verdict
  // other than allow ends in that same cancel.
  if (verdict == navigation::Verdict::open_in_browser) open_in_system_browser(uri.str());
  return args->put_Cancel(TRUE);
}

}  // namespace

void configure_web_view(ICoreWebView2Controller* controller, ICoreWebView2* view) {
  ComRef<ICoreWebView2Settings> settings;
  if (SUCCEEDED(view->get_Settings(settings.put()))) {
    settings->put_AreDevToolsEnabled(FALSE);
    settings->put_AreDefaultContextMenusEnabled(FALSE);
    settings->put_IsStatusBarEnabled(FALSE);
    settings->put_IsZoomControlEnabled(FALSE);
    // as returns nothing when the runtime lacks ICoreWebView2Settings4, and the form settings are
    // then left as they are.
    if (const auto forms = settings.as<ICoreWebView2Settings4>(IID_ICoreWebView2Settings4)) {
      forms->put_IsPasswordAutosaveEnabled(FALSE);
      forms->put_IsGeneralAutofillEnabled(FALSE);
    }
  }
  // Without ICoreWebView2Controller4 external drops are left at the runtime's default.
  if (const auto drops =
          retained(controller).as<ICoreWebView2Controller4>(IID_ICoreWebView2Controller4)) {
    drops->put_AllowExternalDrop(FALSE);
  }
}

HRESULT guard_navigation(ICoreWebView2* view, const std::string& origin) {
  EventRegistrationToken token;
  // One handler, holding its own copy of origin, serves both the top-level and the frame
  // navigation events, so both get the same verdict.
  const auto navigating = make_handler<ICoreWebView2NavigationStartingEventHandler>(
      IID_ICoreWebView2NavigationStartingEventHandler,
      [origin](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) {
        return on_navigation_starting(origin, args);
      });
  HRESULT added = view->add_NavigationStarting(navigating.get(), &token);
  // Frame navigations are registered only after the top-level registration succeeded; the first
  // failure is returned.
  if (SUCCEEDED(added)) added = view->add_FrameNavigationStarting(navigating.get(), &token);
  if (FAILED(added)) return added;

  // Nothing opens a second window inside the program.
  const auto new_window = make_handler<ICoreWebView2NewWindowRequestedEventHandler>(
      IID_ICoreWebView2NewWindowRequestedEventHandler,
      [](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args) {
        // Handled is set before anything else, so the view never opens a window of its own, even
        // when the address cannot be read or the verdict is not open_in_browser.
        args->put_Handled(TRUE);
        CoTaskText uri;
        if (SUCCEEDED(args->get_Uri(uri.put())) &&
            navigation::verdict_for_new_window(to_utf8(uri.str())) ==
                navigation::Verdict::open_in_browser) {
          open_in_system_browser(uri.str());
        }
        return S_OK;
      });
  added = view->add_NewWindowRequested(new_window.get(), &token);
  if (FAILED(added)) return added;

  // Nothing in the program downloads; a link with the download attribute would start one.
  if (const auto downloads = retained(view).as<ICoreWebView2_4>(IID_ICoreWebView2_4)) {
    const auto starting = make_handler<ICoreWebView2DownloadStartingEventHandler>(
        IID_ICoreWebView2DownloadStartingEventHandler,
        [](ICoreWebView2*, ICoreWebView2DownloadStartingEventArgs* args) {
          // Cancel stops the download, and Handled keeps the runtime's own download UI from
          // appearing.
          args->put_Cancel(TRUE);
          args->put_Handled(TRUE);
          return S_OK;
        });
    added = downloads->add_DownloadStarting(starting.get(), &token);
  }
  return added;
}

}  // namespace zintaro::platform::webview2
