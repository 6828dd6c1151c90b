# Installation and the Debian package.
#
#   cmake --install build [--prefix /usr/local]
#   cpack --config build/CPackConfig.cmake      # -> dravontile_<version>_<arch>.deb
#
# Layout (below the prefix, as the file-system hierarchy expects):
#   bin/dravontile, bin/dravontile-open
#   share/applications/dravontile.desktop
#   share/mime/packages/dravontile.xml
#   share/icons/hicolor/{16x16,32x32}/apps/dravontile.png
#   share/icons/hicolor/{16x16,32x32}/mimetypes/application-x-dravontile-document.png
#
# The desktop entry and the MIME package are written at build time by the
# same code that registers the program for the user at every start. The
# Debian package needs no maintainer scripts: the desktop's caches are
# refreshed by the file triggers of shared-mime-info, desktop-file-utils and
# hicolor-icon-theme.

include(GNUInstallDirs)

# Installing (and cpack) takes the build as it stands: `cmake --build` first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

if(NOT TARGET dravontile_framework)
  return()
endif()

set(desktop_files_out ${PROJECT_BINARY_DIR}/desktop)
set(desktop_files ${desktop_files_out}/dravontile.desktop ${desktop_files_out}/dravontile.xml)
add_executable(dravontile_desktop_files_maker ${PROJECT_SOURCE_DIR}/res/desktop/DesktopFilesMaker.cpp)
dravontile_warnings(dravontile_desktop_files_maker)
# The title and the document type's names come from the string table (res),
# the rest of the identity from res/ProgramIdentity.h.
target_link_libraries(dravontile_desktop_files_maker PRIVATE dravontile_platform dravontile_res)
# Qt's process-lifetime allocations would trip the leak checker of a
# sanitizer build; the files, not the tool, are what this step is for.
add_custom_command(
  OUTPUT ${desktop_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:dravontile_desktop_files_maker> ${desktop_files_out}
  DEPENDS dravontile_desktop_files_maker
  COMMENT "Writing the desktop entry and the MIME package"
  VERBATIM)
add_custom_target(dravontile_desktop_files ALL DEPENDS ${desktop_files})

# The program finds its launcher beside itself (and the launcher the
# program), in the build tree as after installation.
foreach(program IN ITEMS dravontile dravontile-open)
  if(TARGET ${program})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES ${desktop_files_out}/dravontile.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_files_out}/dravontile.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# Icon 128 is the program's, icon 129 the document type's; res/ draws both at
# 16 and 32 pixels.
set(pictures ${PROJECT_BINARY_DIR}/res/pictures)
foreach(size IN ITEMS 16 32)
  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size})
  install(FILES ${pictures}/icon128-${size}.png DESTINATION ${icons}/apps RENAME dravontile.png)
  install(FILES ${pictures}/icon129-${size}.png DESTINATION ${icons}/mimetypes
          RENAME application-x-dravontile-document.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravontile)
set(CPACK_PACKAGE_VENDOR "Dravontile")
set(CPACK_PACKAGE_CONTACT "Dravontile developers <dravontile@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Repertorisation aid for homeopathic practitioners")
set(CPACK_PACKAGE_DESCRIPTION
    "Ranks homeopathic remedies by the symptoms of vaginal discharge complaints that a practitioner ticks on one form.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies are read from the programs (dpkg-shlibdeps); the rest
# is what the desktop integration uses when present.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
include(CPack)
