# Installation in the standard places (cmake --install, make package): the program, its
# generated art and sounds under share/tapquest, the icon in several sizes, a desktop entry,
# AppStream metainfo and a man page. The program finds its assets beside itself (the build
# tree) or in ../share/tapquest (an installed tree).
include(GNUInstallDirs)

# The application icon, drawn from its SVG at the sizes desktops look for.
add_executable(tapquest_icongen ${CMAKE_SOURCE_DIR}/tools/icongen/main.cpp)
target_link_libraries(tapquest_icongen PRIVATE PkgConfig::ARTGEN_LIBS tapquest_warnings)
set(ICON_SVG ${CMAKE_SOURCE_DIR}/assets/desktop/tapquest.svg)
set(ICON_SIZES 16 32 48 64 128 256)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICON_PNGS)
foreach(size ${ICON_SIZES})
    list(APPEND ICON_PNGS ${ICON_DIR}/${size}x${size}/apps/tapquest.png)
endforeach()
add_custom_command(
    OUTPUT ${ICON_PNGS}
    COMMAND tapquest_icongen ${ICON_SVG} ${ICON_DIR} ${ICON_SIZES}
    DEPENDS tapquest_icongen ${ICON_SVG}
    COMMENT "Drawing the application icon"
    VERBATIM)
# The window's own icon travels with the other assets.
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/assets/icon.png
    COMMAND ${CMAKE_COMMAND} -E copy ${ICON_DIR}/64x64/apps/tapquest.png
            ${CMAKE_BINARY_DIR}/assets/icon.png
    DEPENDS ${ICON_PNGS}
    VERBATIM)
add_custom_target(tapquest_icons ALL DEPENDS ${ICON_PNGS} ${CMAKE_BINARY_DIR}/assets/icon.png)
add_dependencies(tapquest tapquest_icons)

install(TARGETS tapquest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tapquest/assets)
# A page cache knows its PNG by size and time: the installed PNGs keep the times they were drawn
# at, so the caches beside them are taken, not refused as stale.
install(CODE "
    file(GLOB pages \"${CMAKE_BINARY_DIR}/assets/*.png\")
    foreach(page \${pages})
        get_filename_component(name \${page} NAME)
        execute_process(COMMAND touch -r \${page}
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/tapquest/assets/\${name}\")
    endforeach()")
install(FILES ${CMAKE_SOURCE_DIR}/assets/AUTHORS.md ${CMAKE_SOURCE_DIR}/assets/icons/game-icons/LICENSE.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/org.tapquest.TapQuest.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/org.tapquest.TapQuest.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/docs/tapquest.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# make package: a .deb built by CPack from the release build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tapquest)
set(CPACK_PACKAGE_VENDOR "TapQuest")
set(CPACK_PACKAGE_CONTACT "TapQuest developers <tapquest@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle tapping game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tapquest)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Idle tapping game\n Tap the monster, collect its coins and spend them on weapons and allies\n that fight on while you are away.")
# dpkg-shlibdeps names the packages of the libraries the program links, with their versions;
# the font is read at run time, so its package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core | fonts-dejavu-extra")
include(CPack)
