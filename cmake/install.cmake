# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where everything of the programs goes, in one place.

# Windows: one folder with the program, its licence, the notices of the
# runtime libraries built into it, and a short read-me in English and in
# German (written by win/), for the archive and the installer.
if(WIN32)
  set(win ${PROJECT_BINARY_DIR}/win)
  install(TARGETS kestrova_win_exe RUNTIME DESTINATION .)
  install(FILES ${win}/README.txt ${win}/LIESMICH.txt ${win}/LICENSE.txt ${win}/THIRD-PARTY.txt DESTINATION .)
  return()
endif()

# The page: its folder as it is put on a web host (written by web/).
if(EMSCRIPTEN)
  install(DIRECTORY ${KESTROVA_SITE}/ DESTINATION .)
  return()
endif()

# Linux: the program, and what a desktop and a Debian system need to know of
# it (written by data/): the launcher entry, the icon and the software-centre
# metadata, all named by the application id; the manual pages; the copyright
# and the changelog; and, in the Debian package only (its component deb,
# which a plain installation leaves out: cmake/packages.cmake), lintian's
# note on the one check that cannot see the program's hardening.
include(GNUInstallDirs)
set(data ${PROJECT_BINARY_DIR}/data)

install(TARGETS kestrova RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${data}/${KESTROVA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/${KESTROVA_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${data}/${KESTROVA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/man/${KESTROVA_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${data}/man/de/${KESTROVA_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${data}/changelog.gz ${data}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${KESTROVA_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/data/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME ${KESTROVA_NAME} COMPONENT deb EXCLUDE_FROM_ALL)
