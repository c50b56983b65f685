# What the program installs beside itself, the Debian package made of it, and a record of each
# install that lets it be removed again.

# Manual pages and Debian changelogs are installed compressed, reproducibly.
find_program(GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/data/tolvane.1.in ${PROJECT_BINARY_DIR}/tolvane.1 @ONLY)
set(compressed)
foreach(source ${PROJECT_BINARY_DIR}/tolvane.1 ${PROJECT_SOURCE_DIR}/data/changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
        COMMAND ${GZIP} -9n -c ${source} > ${PROJECT_BINARY_DIR}/${name}.gz
        DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${PROJECT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})

install(FILES data/${TOLVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${TOLVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${TOLVANE_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/tolvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The machine-readable copyright holds both licences in full: the code's and the face's.
install(FILES data/copyright ${PROJECT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Every install from this tree, CPack's included, rewrites install_manifest.txt, so that file
# cannot tell what an earlier install into another prefix wrote. Each install records its files
# under its own prefix instead, and uninstall.cmake removes exactly those.
install(CODE "set(tolvane_installs \"${PROJECT_BINARY_DIR}/installs\")")
install(CODE [[
    string(MAKE_C_IDENTIFIER "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" tolvane_prefix)
    list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" tolvane_files)
    file(WRITE "${tolvane_installs}/${tolvane_prefix}.txt" "${tolvane_files}\n")
]])
configure_file(${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake.in ${PROJECT_BINARY_DIR}/uninstall.cmake
    @ONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VENDOR "The Tolvane developers")
set(CPACK_PACKAGE_CONTACT "The Tolvane developers <developers@tolvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop card that suggests light-hearted quests")
set(CPACK_PACKAGE_DESCRIPTION "Tolvane is a small card that sits on the desktop and suggests one
light-hearted quest at a time, written in a handwriting face. It works with the
pointer, the keyboard and screen readers, on X11 and Wayland desktops.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tolvane.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Built for the Debian release it is built on, whose Qt it links against: the release is in its
# version and its file's name (tolvane_0.1.0~deb12_amd64.deb), and a release's own package sorts
# after the one before it, so that an upgrade of the system replaces it.
file(STRINGS /etc/os-release os_release REGEX "^(ID|VERSION_ID)=")
if("ID=debian" IN_LIST os_release)
    list(FILTER os_release INCLUDE REGEX "^VERSION_ID=")
    string(REGEX REPLACE "^VERSION_ID=\"?([0-9]+).*" "\\1" debian_release "${os_release}")
    set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}~deb${debian_release}")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
# Qt's libraries, found by dpkg-shlibdeps; its X11 platform plugin comes with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Native Wayland, and Qt's own texts (key names read to screen readers) in the languages the card
# speaks.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# Stripped as dh_strip does it, by the script, which also refuses to go on without the tools
# that a correct package needs.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/prebuild.cmake)
include(CPack)
