# The libraries the Windows host links: static builds of Debian's sources made by
# scripts/build-windows-deps (run here when they are missing), and nlohmann-json's headers from
# the Debian package.
cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE third_party_windows_dir)
cmake_path(GET third_party_windows_dir PARENT_PATH third_party_host_dir)
cmake_path(GET third_party_host_dir PARENT_PATH third_party_repo_dir)
set(WINDOWS_DEPS_PREFIX "${third_party_repo_dir}/build/windows-deps/prefix" CACHE PATH
    "Where scripts/build-windows-deps installs the cross-built libraries")

set(third_party_libraries libsodium.a libz.a libzip.a libbrotlidec.a libbrotlicommon.a)
set(third_party_missing FALSE)
foreach(library IN LISTS third_party_libraries)
  if(NOT EXISTS "${WINDOWS_DEPS_PREFIX}/lib/${library}")
    set(third_party_missing TRUE)
  endif()
endforeach()
if(third_party_missing)
  message(STATUS "Cross-building the libraries: scripts/build-windows-deps")
  execute_process(COMMAND "${third_party_repo_dir}/scripts/build-windows-deps"
                  RESULT_VARIABLE third_party_built)
  if(NOT third_party_built EQUAL 0)
    message(FATAL_ERROR "scripts/build-windows-deps failed")
  endif()
endif()

function(third_party_library name file)
  add_library(third_party::${name} STATIC IMPORTED GLOBAL)
  set_target_properties(third_party::${name} PROPERTIES
    IMPORTED_LOCATION "${WINDOWS_DEPS_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${WINDOWS_DEPS_PREFIX}/include")
endfunction()

# Static builds: the headers must not expect DLL imports.
third_party_library(sodium libsodium.a)
set_target_properties(third_party::sodium PROPERTIES
  INTERFACE_COMPILE_DEFINITIONS SODIUM_STATIC
  INTERFACE_LINK_LIBRARIES advapi32)  # randombytes: RtlGenRandom

third_party_library(zlib libz.a)
third_party_library(zip libzip.a)
set_target_properties(third_party::zip PROPERTIES
  INTERFACE_COMPILE_DEFINITIONS ZIP_STATIC
  INTERFACE_LINK_LIBRARIES "third_party::zlib;advapi32")

third_party_library(brotlicommon libbrotlicommon.a)
third_party_library(brotlidec libbrotlidec.a)
set_target_properties(third_party::brotlidec PROPERTIES
  INTERFACE_LINK_LIBRARIES third_party::brotlicommon)

# The header-only JSON library, through a folder holding only its headers: the whole of
# /usr/include would put Linux's system headers before MinGW's.
find_path(NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp
  PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(third_party_json_dir "${CMAKE_BINARY_DIR}/third_party/json")
file(COPY "${NLOHMANN_JSON_INCLUDE_DIR}/nlohmann" DESTINATION "${third_party_json_dir}")
add_library(third_party::json INTERFACE IMPORTED GLOBAL)
set_target_properties(third_party::json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${third_party_json_dir}")
