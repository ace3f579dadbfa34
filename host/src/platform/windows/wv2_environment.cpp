/*
 * Starts a WebView2 environment. It loads the loader DLL from the executable's folder, checks that
 * a runtime is installed, and then asks the loader to create the environment asynchronously. The
 * request uses this program's options and a data folder under local application data named by the
 * identifier. Failures found before the asynchronous call come back as a CreationFailure; its flag
 * is set when the runtime is not installed or the result is ERROR_FILE_NOT_FOUND. The outcome of
 * the creation itself reaches the `created` callback.
 */
#include "platform/windows/wv2_environment.hpp"

#include <cstdio>
#include <utility>

#include "platform/system.hpp"
#include "platform/windows/win32_known_folders.hpp"
#include "platform/windows/win32_text.hpp"
#include "platform/windows/wv2_com.hpp"

namespace zintaro::platform::webview2 {
namespace {

using windows::to_utf8;

// Translation pop-ups, the PDF viewer's own window and SmartScreen's address checks: none of it
// serves the program, and each would reach out to the network or show a window of its own.
constexpr wchar_t browser_arguments[] =
    L"--disable-features=msWebOOUI,msPdfOOUI,msSmartScreenProtection";

// Shown to the user in the missing-runtime message.
constexpr wchar_t runtime_download[] = L"https://go.microsoft.com/fwlink/p/?LinkId=2124703";

using CreateEnvironment = HRESULT(STDAPICALLTYPE*)(
    PCWSTR browser_folder, PCWSTR user_data_folder, ICoreWebView2EnvironmentOptions* options,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* created);
using AvailableVersion = HRESULT(STDAPICALLTYPE*)(PCWSTR browser_folder, LPWSTR* version);

// The loader's two functions. MinGW cannot link its MSVC import library, and the DLL stays
// loaded for the life of the process.
struct Loader {
  // Both pointers stay null until load_loader resolves them, and load_loader returns a Loader only
  // when both are set.
  CreateEnvironment create = nullptr;
  AvailableVersion available_version = nullptr;
};

// GetProcAddress's type says nothing; through void(*)() the cast is the one C++ allows.
template <typename Function>
Function function_of(HMODULE module, const char* name) {
  // A missing export yields null, which load_loader checks.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

std::optional<Loader> load_loader(std::string& failure) {
  const auto executable = current_executable();
  if (!executable) {
    failure = executable.error().message;
    return std::nullopt;
  }
  // By its full path, so that no folder on the search path can put another DLL in its place.
  const std::filesystem::path dll = executable.value().parent_path() / L"WebView2Loader.dll";
  // LOAD_WITH_ALTERED_SEARCH_PATH with a full path makes the DLL's own dependencies resolve
  // starting from its folder.
  const HMODULE module = ::LoadLibraryExW(dll.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr) {
    failure = windows::system_error("cannot load " + to_utf8(dll.native())).message;
    return std::nullopt;
  }
  Loader loader{
      function_of<CreateEnvironment>(module, "CreateCoreWebView2EnvironmentWithOptions"),
      function_of<AvailableVersion>(module, "GetAvailableCoreWebView2BrowserVersionString"),
  };
  // A DLL with this name that lacks either export is refused, so neither pointer is ever called
  // while null.
  if (loader.create == nullptr || loader.available_version == nullptr) {
    failure = to_utf8(dll.native()) + " lacks the WebView2 loader's functions";
    return std::nullopt;
  }
  return loader;
}

bool runtime_installed(const Loader& loader) {
  CoTaskText version;
  // A null browser folder asks about the installed runtime. A successful call with an empty
  // version string still counts as not installed.
  return SUCCEEDED(loader.available_version(nullptr, version.put())) && !version.str().empty();
}

// What the environment is asked for; the loader reads it once, during creation.
class EnvironmentOptions final : public ComObject<ICoreWebView2EnvironmentOptions> {
 public:
  // The object starts with one reference, which the ComRef in start_environment adopts.
  EnvironmentOptions() : ComObject(IID_ICoreWebView2EnvironmentOptions) {}

  HRESULT STDMETHODCALLTYPE get_AdditionalBrowserArguments(LPWSTR* value) override {
    return give(arguments_, value);
  }
  HRESULT STDMETHODCALLTYPE put_AdditionalBrowserArguments(LPCWSTR value) override {
    return take(arguments_, value);
  }
  HRESULT STDMETHODCALLTYPE get_Language(LPWSTR* value) override { return give(language_, value); }
  HRESULT STDMETHODCALLTYPE put_Language(LPCWSTR value) override { return take(language_, value); }
  HRESULT STDMETHODCALLTYPE get_TargetCompatibleBrowserVersion(LPWSTR* value) override {
    return give(target_version_, value);
  }
  HRESULT STDMETHODCALLTYPE put_TargetCompatibleBrowserVersion(LPCWSTR value) override {
    return take(target_version_, value);
  }
  HRESULT STDMETHODCALLTYPE get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* allow) override {
    if (allow == nullptr) return E_POINTER;
    *allow = single_sign_on_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL allow) override {
    single_sign_on_ = allow;
    return S_OK;
  }

 private:
  // Hands out a CoTaskMemAlloc copy that the caller frees. An empty field is reported as a null
  // string with S_OK, and only a failed allocation gives E_OUTOFMEMORY.
  static HRESULT give(const std::wstring& text, LPWSTR* value) {
    if (value == nullptr) return E_POINTER;
    *value = text.empty() ? nullptr : co_task_copy(text);
    return text.empty() || *value != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  // A null value clears the field.
  static HRESULT take(std::wstring& text, LPCWSTR value) {
    text = value != nullptr ? value : L"";
    return S_OK;
  }

  std::wstring arguments_ = browser_arguments;
  std::wstring language_;  // the system's
  std::wstring target_version_ = WEBVIEW2_TARGET_VERSION;
  // Single sign-on with the system's primary account stays off unless a caller sets it.
  BOOL single_sign_on_ = FALSE;
};

}  // namespace

// Formats the HRESULT as eight zero-padded hex digits in the message, then appends the system's
// text for that code. The failure is flagged only when the result equals
// HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND).
CreationFailure creation_failure(std::string_view what, HRESULT result) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(result));
  // The HRESULT is passed on as a DWORD so that FormatMessage can look up the system's text for
  // it.
  return {windows::system_error(std::string(what) + " (" + code + ")", static_cast<DWORD>(result))
              .message,
          result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)};
}

std::optional<CreationFailure> start_environment(const std::string& identifier,
                                                 EnvironmentCreated created) {
  std::string failure;
  const auto loader = load_loader(failure);
  if (!loader) return CreationFailure{failure};
  // Checked before any creation is attempted, and reported with the runtime-missing flag set.
  if (!runtime_installed(*loader)) {
    return CreationFailure{"the Microsoft Edge WebView2 Runtime is not installed", true};
  }
  const auto local_data = windows::known_folder(FOLDERID_LocalAppData, "local application data");
  if (!local_data) return CreationFailure{local_data.error().message};
  const auto identifier_wide = windows::to_wide(identifier);
  if (!identifier_wide) return CreationFailure{identifier_wide.error().message};
  // For example, identifier "abc" gives the folder abc under local application data, which
  // WebView2 uses as its user data folder.
  const std::filesystem::path data_folder = local_data.value() / identifier_wide.value();

  const ComRef<ICoreWebView2EnvironmentOptions> options(new EnvironmentOptions());
  const auto handler = make_handler<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
      IID_ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler,
      [created = std::move(created)](HRESULT result, ICoreWebView2Environment* environment) {
        // Runs when the asynchronous creation completes. The environment is only borrowed for this
        // call, so `created` must take its own reference (for example with retained) to keep it.
        created(result, environment);
        return S_OK;
      });
  // A null browser folder lets the loader choose the installed runtime.
  const HRESULT started =
      loader->create(nullptr, data_folder.c_str(), options.get(), handler.get());
  // Only a failure to start creation is reported here. On success the outcome is left to
  // `created`.
  if (FAILED(started)) {
    return creation_failure("the WebView2 environment cannot be created", started);
  }
  return std::nullopt;
}

// Shows a modal error box owned by `owner`, with the same message in two languages and the
// runtime's download address in each.
void show_runtime_missing(HWND owner, const std::wstring& title) {
  // The program speaks Mongolian first; the host has no catalogue, so both languages are here.
  const std::wstring text =
      title +
      L" ажиллахад Microsoft Edge WebView2 Runtime хэрэгтэй, гэвч энэ компьютерт "
      L"суулгаагүй байна. Үүнийг " +
      runtime_download + L" хаягаас татаж суулгаад " + title + L"-г дахин нээнэ үү.\n\n" + title +
      L" needs the Microsoft Edge WebView2 Runtime, which is not installed on this computer. "
      L"Download and install it from " +
      runtime_download + L", then start " + title + L" again.";
  ::MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace zintaro::platform::webview2
