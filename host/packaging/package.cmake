# Installation and the Debian package (`make package`): the program in bin, its menu entry, which
# also makes it the handler of the link scheme, and the icon in the hicolor theme.
include(GNUInstallDirs)
set(ICONS_DIR "${repo_dir}/build/icons" CACHE PATH
    "The application icon in several sizes, zintaro-<size>.png (the assets build renders them)")

install(TARGETS zintaro-math RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# Named after the identifier: a user's own entry for the same program, written at start, shadows it.
install(FILES packaging/com.zintaro.math.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 16 24 32 48 64 256)
  install(FILES "${ICONS_DIR}/zintaro-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME com.zintaro.math.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zintaro-math)
set(CPACK_PACKAGE_VERSION "${APP_VERSION}")
set(CPACK_PACKAGE_VENDOR "${APP_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "ZinTaro <support@zintaro.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mental arithmetic practice for the ZinTaro learning centre")
set(CPACK_PACKAGE_DESCRIPTION
    "Children practise addition, subtraction, finger counting, multiplication and division and the \
human calendar; graduates practise on their own account; teachers print worksheets.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links (WebKitGTK, GTK, libsodium, libzip, Brotli) come from
# dpkg-shlibdeps. It cannot see the two that nothing links: libcurl, opened by the first update
# check (7.85 is the first to take the HTTP client's protocol limits), and GStreamer's MP3 plugin,
# which decodes the tones.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4 (>= 7.85.0), gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
