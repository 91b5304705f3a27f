# The desktop integration and the Debian package (cpack -G DEB in the build folder, or
# scripts/package.sh, which also validates the result). The game lands in <prefix>/bin with its
# content in <prefix>/share/tiltblade, where it looks for it.
set(TILTBLADE_APP_ID org.tiltblade.Tiltblade)
set(TILTBLADE_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/desktop)

install(FILES ${TILTBLADE_DESKTOP_DIR}/${TILTBLADE_APP_ID}.desktop DESTINATION share/applications)
configure_file(${TILTBLADE_DESKTOP_DIR}/${TILTBLADE_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/${TILTBLADE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TILTBLADE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/sprites/ui/icon.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${TILTBLADE_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${TILTBLADE_DESKTOP_DIR}/icons/${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${TILTBLADE_APP_ID}.png)
endforeach()
install(FILES ${TILTBLADE_DESKTOP_DIR}/copyright DESTINATION share/doc/tiltblade)

set(CPACK_PACKAGE_NAME tiltblade)
set(CPACK_PACKAGE_VENDOR "The Tiltblade developers")
set(CPACK_PACKAGE_CONTACT "The Tiltblade developers <maintainers@tiltblade.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-button physics duel of leaning ninjas")
set(CPACK_PACKAGE_DESCRIPTION
  "Two ninja fighters, each one body with a weapon on a hinge, steered with two buttons each:\n\
left turns left, right turns right, both together jump. A campaign, a boss, crates, weapons\n\
and suits around the duel; game pads work, and every fight is recorded for replay.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tiltblade)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tiltblade.org/)
# Dependencies come from the shared libraries the binary links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
