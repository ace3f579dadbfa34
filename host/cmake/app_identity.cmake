# The build constants both builds bake into app_identity.hpp (and the Windows build into its
# version resource and setup program): names, one version for the whole product (the root
# package.json), the update settings and this system's private origin. Expects `repo_dir` and
# `generated_dir`.
set(APP_IDENTIFIER "com.zintaro.math")
set(APP_PRODUCT_NAME "ZinTaroMath")
set(APP_TITLE "ZinTaro Math")
set(APP_DESCRIPTION "Student application for ZinTaro Math")
set(APP_PUBLISHER "ZinTaro")

set(ZINTARO_UPDATE_ENDPOINT "http://127.0.0.1:4000/downloads/stable/update-manifest.json"
    CACHE STRING "Address of the update manifest")
set(ZINTARO_UPDATE_PUBLIC_KEY "" CACHE STRING
    "Base64 of the minisign public-key file that signs update packages")
set(ZINTARO_UPDATE_PRODUCT_TOKEN "ZinTaroMath-Updater/1" CACHE STRING
    "User-Agent product token of the update package request")
set(ZINTARO_VERSION "" CACHE STRING
    "Build as this version instead of package.json's: only for the demo's update package")

# The manifest names packages by system and architecture: "linux-x86_64", "windows-x86_64".
string(TOLOWER "${CMAKE_SYSTEM_NAME}" UPDATE_TARGET_OS)
string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" UPDATE_TARGET_ARCH)
if(UPDATE_TARGET_ARCH STREQUAL "amd64")
  set(UPDATE_TARGET_ARCH "x86_64")
endif()

# The web view keeps stored data per origin: each system's scheme is fixed for good. WebKitGTK
# serves a custom scheme; WebView2 serves the host's answers under https.
if(WIN32)
  set(ASSET_SCHEME "https")
else()
  set(ASSET_SCHEME "zintaro")
endif()

set(package_json "${repo_dir}/package.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${package_json}")
file(READ "${package_json}" package_text)
string(JSON APP_VERSION GET "${package_text}" version)
if(ZINTARO_VERSION)
  set(APP_VERSION "${ZINTARO_VERSION}")
endif()

configure_file("${CMAKE_CURRENT_LIST_DIR}/../src/app_identity.hpp.in"
               "${generated_dir}/app_identity.hpp" @ONLY)
