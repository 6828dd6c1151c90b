# Installation and the Debian package.
#
#   cmake --install build [--prefix /usr/local]
#   cpack --config build/CPackConfig.cmake      # -> dravontile_<version>_<arch>.deb
#
# Layout (below the prefix, as the file-system hierarchy expects):
#   bin/dravontile, bin/dravontile-open, bin/dravontile-cli
#   lib/<multiarch>/dravontile/dravontile-printing.so  (the print module,
#                   loaded on the first print; DRAVONTILE_PRINT_MODULE_DIR)
#   share/applications/dravontile.desktop
#   share/mime/packages/dravontile.xml
#   share/metainfo/org.dravontile.dravontile.metainfo.xml   (AppStream)
#   share/icons/hicolor/<n>x<n>/apps/dravontile.png      n = 16 22 24 32 48 64 128 256 512
#   share/icons/hicolor/<n>x<n>/mimetypes/application-x-dravontile-document.png
#   share/icons/hicolor/scalable/apps/dravontile.svg
#   share/icons/hicolor/scalable/mimetypes/application-x-dravontile-document.svg
#   share/kio/servicemenus/dravontile-print.desktop  (a file manager's "Print"
#                                            for Dravon Documents: KDE)
#   share/man/man1/{dravontile,dravontile-open,dravontile-cli}.1.gz
#   share/doc/dravontile/copyright             (from LICENSE)
#   share/doc/dravontile/changelog.gz          (packaging/changelog.in)
#
# The desktop entry and the MIME package are written at build time by the
# same code that registers the program for the user at every start (a
# program started from such an installation registers nothing for the user:
# CDesktopRegistration::IsInstalled, which finds the installation by the
# bin and share folders below its prefix, recorded here). The
# Debian package needs no maintainer scripts: the desktop's caches are
# refreshed by the file triggers of shared-mime-info, desktop-file-utils and
# hicolor-icon-theme.
#
# Cache variables for whoever builds the package:
#   DRAVONTILE_MAINTAINER  the package's maintainer, "Name <address>"
#   DRAVONTILE_HOMEPAGE    the project's web address (package, AppStream
#                          homepage and screenshot): whoever builds the
#                          package publishes packaging/screenshots/main-window.png
#                          at <homepage>/screenshots/main-window.png

include(GNUInstallDirs)

# Installing (and cpack) takes the build as it stands: `cmake --build` first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The command-line tool and its manual page need no Qt: every build installs them.
install(TARGETS dravontile-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
find_program(DRAVONTILE_GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/packaging/dravontile-cli.1 ${PROJECT_BINARY_DIR}/man/dravontile-cli.1 @ONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/man/dravontile-cli.1.gz
  COMMAND ${DRAVONTILE_GZIP} -9nkf ${PROJECT_BINARY_DIR}/man/dravontile-cli.1
  DEPENDS ${PROJECT_BINARY_DIR}/man/dravontile-cli.1
  VERBATIM)
add_custom_target(dravontile_cli_man_page ALL DEPENDS ${PROJECT_BINARY_DIR}/man/dravontile-cli.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/dravontile-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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

# The print module, private to the program (CPrintServiceLoader).
install(TARGETS dravontile-printing LIBRARY DESTINATION ${DRAVONTILE_PRINT_MODULE_DIR})

install(FILES ${desktop_files_out}/dravontile.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_files_out}/dravontile.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# Printing a case from the file manager's context menu: desktop entries'
# actions get no file, so the print verb lives with the file manager.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/dravontile-print.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus)

# The program knows its installation by these folders below the prefix.
target_compile_definitions(dravontile_platform PRIVATE
  DRAVONTILE_INSTALL_BINDIR="${CMAKE_INSTALL_BINDIR}" DRAVONTILE_INSTALL_DATADIR="${CMAKE_INSTALL_DATADIR}")

# Icon 128 is the program's, icon 129 the document type's; res/ draws both:
# 16 and 32 pixels from their pixel art, the other sizes and the SVG from
# their designs as shapes.
set(pictures ${PROJECT_BINARY_DIR}/res/pictures)
foreach(size IN ITEMS 16 32 ${DRAVONTILE_THEME_ICON_SIZES})
  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size})
  install(FILES ${pictures}/icon128-${size}.png DESTINATION ${icons}/apps RENAME dravontile.png)
  install(FILES ${pictures}/icon129-${size}.png DESTINATION ${icons}/mimetypes
          RENAME application-x-dravontile-document.png)
endforeach()
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable)
install(FILES ${pictures}/icon128.svg DESTINATION ${icons}/apps RENAME dravontile.svg)
install(FILES ${pictures}/icon129.svg DESTINATION ${icons}/mimetypes
        RENAME application-x-dravontile-document.svg)

# The window programs' manual pages, compressed as Debian installs them.
set(man_pages "")
foreach(page IN ITEMS dravontile dravontile-open)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${page}.1 ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.1.gz
    COMMAND ${DRAVONTILE_GZIP} -9nkf ${PROJECT_BINARY_DIR}/man/${page}.1
    DEPENDS ${PROJECT_BINARY_DIR}/man/${page}.1
    VERBATIM)
  list(APPEND man_pages ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
endforeach()
add_custom_target(dravontile_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(DRAVONTILE_MAINTAINER "Dravontile developers <dravontile@localhost>"
    CACHE STRING "Maintainer of the Debian package: Name <address>")
set(DRAVONTILE_HOMEPAGE "https://dravontile.example.org"
    CACHE STRING "The project's web address, without a trailing slash")

# AppStream metadata, for software centres.
set(metainfo org.dravontile.dravontile.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${metainfo}.in ${PROJECT_BINARY_DIR}/desktop/${metainfo} @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's copyright file (machine-readable) carries LICENSE: its
# notice (years and holder) and its text. The changelog names the
# maintainer.
set(doc_out ${PROJECT_BINARY_DIR}/doc)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" license_notice "${license_text}")
set(license_notice ${CMAKE_MATCH_1})
if(NOT license_notice)
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) ...\"")
endif()
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n" "" license_body "${license_text}")
string(STRIP "${license_body}" license_body)
string(REGEX REPLACE "\n\n" "\n.\n" license_body "${license_body}")
string(REGEX REPLACE "\n" "\n " license_body "${license_body}")
file(WRITE ${doc_out}/copyright.new
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: Dravontile\n"
     "Source: ${DRAVONTILE_HOMEPAGE}\n"
     "\n"
     "Files: *\n"
     "Copyright: ${license_notice}\n"
     "License: MIT\n"
     " ${license_body}\n")
configure_file(${doc_out}/copyright.new ${doc_out}/copyright COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${doc_out}/changelog @ONLY)
add_custom_command(
  OUTPUT ${doc_out}/changelog.gz
  COMMAND ${DRAVONTILE_GZIP} -9nkf ${doc_out}/changelog
  DEPENDS ${doc_out}/changelog
  VERBATIM)
add_custom_target(dravontile_package_docs ALL DEPENDS ${doc_out}/changelog.gz)
install(FILES ${doc_out}/copyright ${doc_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dravontile)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravontile)
set(CPACK_PACKAGE_VENDOR "The Dravontile developers")
set(CPACK_PACKAGE_CONTACT "${DRAVONTILE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DRAVONTILE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "repertorisation aid for homeopathic practitioners")
# The extended description; CPack puts the summary above it, a space in
# front of each line and "." on the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Dravontile helps homeopathic practitioners choose remedies for vaginal
discharge complaints. Tick on one form the symptoms that the patient
presents and press ANALYZE: the five remedies that cover them best are
listed, each with the potencies in which it is given.

The package also holds dravontile-cli, the same engine from the command
line, for scripts.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DRAVONTILE_HOMEPAGE}")
# Library dependencies are read from the programs (dpkg-shlibdeps) and added
# to these: the font the form is measured with (without it the form's base
# units and label widths change) and the MIME database that types *.dvn.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, shared-mime-info")
# Qt's platform for Wayland sessions; the tools that refresh the desktop's
# caches when present.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, desktop-file-utils, hicolor-icon-theme")
# Directories and files as Debian expects them whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
