/*
 * Loads libcurl at run time with dlopen and resolves the functions CurlFunctions lists, so the
 * process is not linked against it. curl_library does this once per process under std::call_once
 * and runs curl_global_init on success; every caller then shares the stored Result.
 */
#include "updater/curl_library.hpp"

#include <dlfcn.h>

#include <mutex>
#include <optional>
#include <string>

namespace zintaro::updater {
namespace {

// Linking libcurl would load its TLS, LDAP, SSH and RTMP libraries at every start, although the
// update check runs only after the first screen; it is opened on the first request instead.
constexpr const char* system_library = "libcurl.so.4";

Error load_error(const char* file_name) {
  // dlerror reports the loader's last failure, or null when none was recorded, so this runs right
  // after the failed call.
  const char* reason = dlerror();
  return Error{std::string("the HTTP client cannot load ") + file_name + ": " +
               (reason != nullptr ? reason : "unknown reason")};
}

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
  // dlsym returns a plain pointer, which is cast to the exact function type declared in
  // CurlFunctions.
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

Result<CurlFunctions> open_curl_library(const char* file_name) {
  void* library = dlopen(file_name, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return load_error(file_name);
  CurlFunctions curl{};
  // The chain stops at the first missing symbol, so the error's reason comes from that lookup.
  const bool complete = resolve(library, "curl_global_init", curl.global_init) &&
                        resolve(library, "curl_easy_init", curl.easy_init) &&
                        resolve(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                        resolve(library, "curl_easy_setopt", curl.easy_setopt) &&
                        resolve(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                        resolve(library, "curl_easy_perform", curl.easy_perform) &&
                        resolve(library, "curl_easy_strerror", curl.easy_strerror) &&
                        resolve(library, "curl_slist_append", curl.slist_append) &&
                        resolve(library, "curl_slist_free_all", curl.slist_free_all);
  if (!complete) {
    // The reason is read before dlclose, so it is still that of the failed lookup.
    Error error = load_error(file_name);
    dlclose(library);
    return error;
  }
  // The handle is never closed on success, so the resolved pointers stay valid for the whole
  // process.
  return curl;
}

const Result<CurlFunctions>& curl_library() {
  static std::once_flag once;
  static std::optional<Result<CurlFunctions>> loaded;
  // Concurrent first callers all wait for this one load, and curl_global_init runs only once.
  std::call_once(once, [] {
    loaded = open_curl_library(system_library);
    if (*loaded) loaded->value().global_init(CURL_GLOBAL_DEFAULT);
  });
  return *loaded;
}

}  // namespace zintaro::updater
