#pragma once

#include <curl/curl.h>

#include "result.hpp"

namespace zintaro::updater {

// The libcurl functions the HTTP client calls, typed from the header and resolved at run time.
struct CurlFunctions {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_setopt) easy_setopt;    // variadic: CURLcode (*)(CURL*, CURLoption, ...)
  decltype(&::curl_easy_getinfo) easy_getinfo;  // variadic: CURLcode (*)(CURL*, CURLINFO, ...)
  decltype(&::curl_easy_perform) easy_perform;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
};

// Opens the named library and resolves every function above; it then stays loaded for the life of
// the process. The error names the library and the loader's reason.
Result<CurlFunctions> open_curl_library(const char* file_name);

// The system's libcurl, opened and initialised by the first call from any thread; later calls
// return that same outcome.
const Result<CurlFunctions>& curl_library();

}  // namespace zintaro::updater
