# The program, zintaro-math.exe, and its per-user setup program (target `setup`, needs makensis).
# The executable links the tool chain's own libraries in: only WebView2Loader.dll ships beside it.
get_filename_component(host_dir "${CMAKE_CURRENT_SOURCE_DIR}/.." ABSOLUTE)
cmake_path(GET host_dir PARENT_PATH repo_dir)
set(generated_dir "${CMAKE_CURRENT_BINARY_DIR}/generated")
include("${host_dir}/cmake/app_identity.cmake")

set(SITE_DIR "${repo_dir}/build/site" CACHE PATH "The built application site to embed")
set(ICONS_DIR "${repo_dir}/build/icons" CACHE PATH
    "The application icon in six sizes, zintaro-<size>.png (the assets build renders them)")
if(NOT EXISTS "${SITE_DIR}/index.html")
  message(FATAL_ERROR "SITE_DIR (${SITE_DIR}) holds no index.html: build the application first")
endif()
set(icon_sizes 16 24 32 48 64 256)
list(TRANSFORM icon_sizes REPLACE "(.+)" "${ICONS_DIR}/zintaro-\\1.png" OUTPUT_VARIABLE icon_pngs)
foreach(png IN LISTS icon_pngs)
  if(NOT EXISTS "${png}")
    message(FATAL_ERROR "${png} is missing: the assets build renders the icon (make assets)")
  endif()
endforeach()

# The asset tables, made by embed_assets built with this machine's own compiler.
include(ExternalProject)
set(native_tools_dir "${CMAKE_CURRENT_BINARY_DIR}/native-tools")
ExternalProject_Add(native_tools
  SOURCE_DIR "${host_dir}/tools"
  BINARY_DIR "${native_tools_dir}"
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS "${native_tools_dir}/embed_assets")
set(embed_assets_command "${native_tools_dir}/embed_assets")
set(embed_assets_depends native_tools "${native_tools_dir}/embed_assets")
include("${host_dir}/cmake/asset_tables.cmake")
embed_asset_table(site_assets "${SITE_DIR}" site_table)
embed_asset_table(icon_assets "${ICONS_DIR}/zintaro-32.png" icon_table)

# Resources: the icon in six sizes, the application manifest and the version resource.
find_program(CONVERT_EXECUTABLE convert REQUIRED)  # ImageMagick
set(APP_ICON_FILE "${generated_dir}/zintaro-math.ico")
add_custom_command(
  OUTPUT "${APP_ICON_FILE}"
  COMMAND "${CONVERT_EXECUTABLE}" ${icon_pngs} "${APP_ICON_FILE}"
  DEPENDS ${icon_pngs}
  VERBATIM)
if(NOT APP_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)")
  message(FATAL_ERROR "The version ${APP_VERSION} does not begin with major.minor.patch")
endif()
set(APP_VERSION_MAJOR ${CMAKE_MATCH_1})
set(APP_VERSION_MINOR ${CMAKE_MATCH_2})
set(APP_VERSION_PATCH ${CMAKE_MATCH_3})
set(APP_VERSION_NUMERIC "${APP_VERSION_MAJOR}.${APP_VERSION_MINOR}.${APP_VERSION_PATCH}.0")
set(APP_MANIFEST_FILE "${generated_dir}/zintaro-math.manifest")
configure_file(resources/zintaro-math.manifest.in "${APP_MANIFEST_FILE}" @ONLY)
configure_file(resources/zintaro-math.rc.in "${generated_dir}/zintaro-math.rc" @ONLY)
set_source_files_properties("${generated_dir}/zintaro-math.rc" PROPERTIES
  OBJECT_DEPENDS "${APP_ICON_FILE};${APP_MANIFEST_FILE}")
enable_language(RC)

add_executable(zintaro-math WIN32
  "${src}/program.cpp"
  "${src}/platform/windows/win32_main.cpp"
  "${src}/assets/asset_server.cpp"
  "${src}/assets/content_type.cpp"
  "${src}/assets/decompress.cpp"
  "${src}/assets/request_path.cpp"
  "${src}/diagnostics/log_excerpt.cpp"
  "${src}/bridge/bridge.cpp"
  "${src}/bridge/event_registry.cpp"
  "${src}/bridge/file_scope.cpp"
  "${src}/bridge/message.cpp"
  "${src}/bridge/page_scripts.cpp"
  "${src}/bridge/secure_random.cpp"
  "${src}/files/replace_whole.cpp"
  "${src}/worker_pool.cpp"
  "${src}/updater/build_settings.cpp"
  "${src}/updater/update_listener.cpp"
  "${site_table}"
  "${icon_table}"
  "${generated_dir}/zintaro-math.rc"
  "${APP_ICON_FILE}")
target_include_directories(zintaro-math PRIVATE "${generated_dir}")
target_link_libraries(zintaro-math PRIVATE
  zintaro_webview2 zintaro_updater third_party::brotlidec third_party::json third_party::sodium)
target_link_options(zintaro-math PRIVATE -static -municode -s)
# The build folder runs like the installed one: the loader beside the executable.
add_custom_command(TARGET zintaro-math POST_BUILD
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${WEBVIEW2_LOADER_DLL}"
          "$<TARGET_FILE_DIR:zintaro-math>")

# The setup program: zintaro-math-setup-<version>.exe, from installer/zintaro-math.nsi.
find_program(MAKENSIS_EXECUTABLE makensis)
set(wizard_bitmap "${generated_dir}/setup-wizard.bmp")
add_custom_command(
  OUTPUT "${wizard_bitmap}"
  COMMAND "${CONVERT_EXECUTABLE}" -size 164x314 xc:#E6F6F4
          ( "${ICONS_DIR}/zintaro-256.png" -resize 120x120 ) -geometry +22+56 -composite
          -type TrueColor "BMP3:${wizard_bitmap}"
  DEPENDS "${ICONS_DIR}/zintaro-256.png"
  VERBATIM)
# setup_program(<output> <program target>): the setup program around that program.
function(setup_program output program)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${MAKENSIS_EXECUTABLE}" -V2 -INPUTCHARSET UTF8
            "-DTITLE=${APP_TITLE}" "-DIDENTIFIER=${APP_IDENTIFIER}" "-DVERSION=${APP_VERSION}"
            "-DVERSION_NUMERIC=${APP_VERSION_NUMERIC}" "-DPUBLISHER=${APP_PUBLISHER}"
            "-DDESCRIPTION=${APP_DESCRIPTION}" "-DPROGRAM=$<TARGET_FILE:${program}>"
            "-DLOADER=${WEBVIEW2_LOADER_DLL}" "-DICON=${APP_ICON_FILE}"
            "-DWIZARD_BITMAP=${wizard_bitmap}" "-DOUTFILE=${output}"
            "${CMAKE_CURRENT_SOURCE_DIR}/installer/zintaro-math.nsi"
    DEPENDS ${program} installer/zintaro-math.nsi "${APP_ICON_FILE}" "${wizard_bitmap}"
            "${WEBVIEW2_LOADER_DLL}"
    VERBATIM)
endfunction()
set(SETUP_FILE "${CMAKE_CURRENT_BINARY_DIR}/zintaro-math-setup-${APP_VERSION}.exe")
setup_program("${SETUP_FILE}" zintaro-math)
add_custom_target(setup DEPENDS "${SETUP_FILE}")
# For the tests: the same setup around the test program, whose recorder role writes down the
# arguments it is started with.
set(recording_setup "${CMAKE_CURRENT_BINARY_DIR}/recording-setup.exe")
setup_program("${recording_setup}" windows_tests)
add_custom_target(recording_setup DEPENDS "${recording_setup}")
