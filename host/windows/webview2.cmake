# The WebView2 SDK, restored by name from NuGet into build/webview2-sdk when it is not there yet
# (webview2/webview2-sdk.csproj pins the version). Defines:
#   webview2::sdk        WebView2.h, with the shims MinGW needs to read it
#   WEBVIEW2_LOADER_DLL  the x64 WebView2Loader.dll to ship beside the executable
# MinGW cannot link the loader's MSVC import library: the program loads the DLL at run time.
set(WEBVIEW2_VERSION 1.0.3719.77)
get_filename_component(webview2_repo "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(WEBVIEW2_PACKAGES "${webview2_repo}/build/webview2-sdk" CACHE PATH
    "Where dotnet restore puts the WebView2 SDK package")
set(webview2_native "${WEBVIEW2_PACKAGES}/microsoft.web.webview2/${WEBVIEW2_VERSION}/build/native")

if(NOT EXISTS "${webview2_native}/include/WebView2.h")
  find_program(DOTNET_EXECUTABLE dotnet REQUIRED)
  message(STATUS "Restoring Microsoft.Web.WebView2 ${WEBVIEW2_VERSION}")
  # The restore's own bookkeeping goes beside the packages, never into the source tree.
  execute_process(
    COMMAND "${DOTNET_EXECUTABLE}" restore "${CMAKE_CURRENT_LIST_DIR}/webview2/webview2-sdk.csproj"
            --packages "${WEBVIEW2_PACKAGES}"
            "-p:MSBuildProjectExtensionsPath=${WEBVIEW2_PACKAGES}/restore/"
    RESULT_VARIABLE restored)
  if(NOT restored EQUAL 0 OR NOT EXISTS "${webview2_native}/include/WebView2.h")
    message(FATAL_ERROR "dotnet restore of Microsoft.Web.WebView2 ${WEBVIEW2_VERSION} failed")
  endif()
endif()

set(WEBVIEW2_LOADER_DLL "${webview2_native}/x64/WebView2Loader.dll")

# The header names "EventToken.h"; MinGW's file is eventtoken.h, and its file system is
# case-sensitive here.
set(webview2_shims "${CMAKE_CURRENT_BINARY_DIR}/webview2-shims")
file(CONFIGURE OUTPUT "${webview2_shims}/EventToken.h" CONTENT "#include <eventtoken.h>\n")

# The runtime version this SDK was made for: environments ask for at least this one.
file(STRINGS "${webview2_native}/include/WebView2EnvironmentOptions.h" target_version_line
     REGEX "define CORE_WEBVIEW_TARGET_PRODUCT_VERSION")
string(REGEX MATCH "L\"[0-9.]+\"" webview2_target_version "${target_version_line}")
if(NOT webview2_target_version)
  message(FATAL_ERROR "No CORE_WEBVIEW_TARGET_PRODUCT_VERSION in the WebView2 SDK")
endif()

add_library(webview2_sdk INTERFACE)
add_library(webview2::sdk ALIAS webview2_sdk)
# System headers: MIDL's output is not ours to hold to our warnings.
target_include_directories(webview2_sdk SYSTEM INTERFACE "${webview2_shims}"
                                                         "${webview2_native}/include")
target_compile_definitions(webview2_sdk INTERFACE
  "WEBVIEW2_TARGET_VERSION=${webview2_target_version}")
