# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every download, each built by the preset of CMakePresets.json that makes
# it, gathered in dist/: the Debian package and the source archive
# (release), the Windows archive and installer (windows) and the page's
# archive (web); beside each its SPDX document; what they were built with,
# in .buildinfo files; and SHA256SUMS over them all. This build compiles nothing itself (cmake/dist_build.cmake does the
# work, with the facts of this project written to dist_facts.cmake); its
# tests check dist/ and build it all again elsewhere to compare.
#   cmake --workflow --preset dist
include(cmake/python.cmake)
find_program(KESTROVA_STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)
find_program(KESTROVA_7Z 7z REQUIRED)  # reads the installer's files for its SPDX document

set(KESTROVA_DIST ${PROJECT_BINARY_DIR}/dist)
set(KESTROVA_DIST_FACTS ${PROJECT_BINARY_DIR}/dist_facts.cmake)
file(CONFIGURE OUTPUT ${KESTROVA_DIST_FACTS} CONTENT [[
set(NAME "@KESTROVA_NAME@")
set(VERSION "@PROJECT_VERSION@")
set(RELEASE_DATE "@KESTROVA_RELEASE_DATE@")
set(PYTHON "@KESTROVA_PYTHON@")
set(AUTHORS "@KESTROVA_AUTHORS@")
set(COPYRIGHT "@KESTROVA_COPYRIGHT@")
set(HOMEPAGE "@PROJECT_HOMEPAGE_URL@")
]] @ONLY)
add_custom_target(kestrova_dist ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DDIST=${KESTROVA_DIST}
          -DWORK=${PROJECT_BINARY_DIR}/packages -DFACTS=${KESTROVA_DIST_FACTS}
          -P ${PROJECT_SOURCE_DIR}/cmake/dist_build.cmake
  COMMENT "Building every download into ${KESTROVA_DIST}"
  USES_TERMINAL
  VERBATIM)

enable_testing()
add_subdirectory(tests/package)
