# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, the source archive, in the Windows build the
# program's archive and its installer, and in the WebAssembly build the
# page's archive, all written by CPack:
#   cpack --preset release        kestrova_<version>_<arch>.deb
#   cpack --preset source         kestrova-<version>.tar.gz
#   cpack --preset windows        kestrova-<version>-windows-x86_64.zip and .exe
#   cpack --preset web            kestrova-<version>-web.zip
# Every one is the same, byte for byte, from every build of the same source
# (cmake/packages_pre_build.cmake and cmake/packages_post_build.cmake).

# --- Debian package ----------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KESTROVA_NAME})
set(CPACK_PACKAGE_VENDOR "${KESTROVA_AUTHORS}")
set(CPACK_PACKAGE_CONTACT "${KESTROVA_AUTHORS} <${KESTROVA_CONTACT}>")
# Debian's synopsis starts in lower case.
string(SUBSTRING "${KESTROVA_SUMMARY}" 0 1 first)
string(SUBSTRING "${KESTROVA_SUMMARY}" 1 -1 rest)
string(TOLOWER "${first}" first)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${first}${rest}")
set(CPACK_PACKAGE_DESCRIPTION "${PROJECT_NAME} computes the aerodynamic hinge moment of a control surface
and the torque its servo must deliver, from the airspeed, the chords,
span and deflection of the surface, its lift coefficient and the servo
linkage. The results follow every keystroke.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # library dependencies read off the binary
# The Windows program is linked without symbols already; strip would write
# a time stamp into it again.
if(NOT WIN32)
  set(CPACK_STRIP_FILES ON)
endif()
# Not libraries, so not found by the above: Qt's window-system plugins, the
# font, and Qt's German translation of its own texts (without it the fields'
# context menu is English).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n")
# Everything a plain installation installs, and what only the package
# carries (cmake/install.cmake's component deb).
if(NOT WIN32 AND NOT EMSCRIPTEN)
  set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/" "${PROJECT_BINARY_DIR};${PROJECT_NAME};deb;/")
endif()

# --- Windows: the archive and the installer ----------------------------------
# The archive holds the program to start from anywhere; the installer puts
# it under Program Files with a Start menu entry and an uninstaller (in
# Windows' list of installed programs). makensis comes from Debian's nsis.
if(WIN32)
  set(CPACK_GENERATOR ZIP NSIS)
  set(CPACK_PACKAGE_FILE_NAME ${KESTROVA_WIN_PACKAGE})
  set(CPACK_PACKAGE_INSTALL_DIRECTORY ${PROJECT_NAME})
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${PROJECT_NAME})
  set(CPACK_PACKAGE_EXECUTABLES ${KESTROVA_NAME} ${PROJECT_NAME})  # the Start menu entry
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_DISPLAY_NAME ${PROJECT_NAME})
  set(CPACK_NSIS_PACKAGE_NAME ${PROJECT_NAME})  # also the Start menu folder
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  set(CPACK_NSIS_INSTALLED_ICON_NAME ${KESTROVA_NAME}.exe)
  set(CPACK_NSIS_MUI_ICON ${KESTROVA_WIN_ICON})
  set(CPACK_NSIS_MUI_UNIICON ${KESTROVA_WIN_ICON})
  set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
  # A 64-bit installer for a 64-bit program: Wine without its 32-bit half
  # (Debian's wine64 alone) runs it, and so does every Windows it is for.
  # The installer keeps no file's time (they would differ from build to
  # build); the files it installs are dated by their installation. Its own
  # version resource (Explorer's Properties, Details) names the product,
  # its version and its makers, as kestrova.exe's does. (NSIS's quotes
  # here are single: CPack writes these texts into its configuration as
  # they stand, and reads them again.)
  set(CPACK_NSIS_DEFINES "Target ${KESTROVA_WIN_ARCH}-unicode
SetDateSave off
!include FileFunc.nsh
VIProductVersion ${KESTROVA_VERSION_DOTS}
VIFileVersion ${KESTROVA_VERSION_DOTS}
VIAddVersionKey /LANG=1033 ProductName '${PROJECT_NAME}'
VIAddVersionKey /LANG=1033 ProductVersion '${PROJECT_VERSION}'
VIAddVersionKey /LANG=1033 FileVersion '${PROJECT_VERSION}'
VIAddVersionKey /LANG=1033 FileDescription '${PROJECT_NAME} ${PROJECT_VERSION} Setup'
VIAddVersionKey /LANG=1033 CompanyName '${KESTROVA_AUTHORS}'
VIAddVersionKey /LANG=1033 LegalCopyright '© ${KESTROVA_COPYRIGHT}, GPL-3.0-or-later'")
  # The entry in Windows' list of installed programs as Windows reads it:
  # the folder, the size in KiB, and its flags as numbers (CPack writes
  # them as texts). Uninstalling removes the installer's key under the
  # makers' name and that key too once nothing else of theirs is in it;
  # CPack's own uninstaller leaves it behind. ("\\\\" is one backslash
  # in NSIS, "\\\$" a dollar sign, once CPack has read them again.)
  set(vendor_key "Software\\\\${CPACK_PACKAGE_VENDOR}")
  set(uninstall_key
      "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr SHCTX '${uninstall_key}' InstallLocation '$INSTDIR'
  WriteRegDWORD SHCTX '${uninstall_key}' NoModify 1
  WriteRegDWORD SHCTX '${uninstall_key}' NoRepair 1
  \\\${GetSize} '$INSTDIR' '/S=0K' $0 $1 $2
  WriteRegDWORD SHCTX '${uninstall_key}' EstimatedSize $0")
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX '${vendor_key}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX '${vendor_key}'")
  set(CPACK_NSIS_EXECUTABLE ${PROJECT_SOURCE_DIR}/cmake/makensis.sh)
endif()

# --- The page: its folder, as it is put on a web host ------------------------
if(EMSCRIPTEN)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${KESTROVA_NAME}-${PROJECT_VERSION}-web)
endif()

# --- The same bytes from every build ------------------------------------------
set(CPACK_KESTROVA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_KESTROVA_RELEASE_DATE ${KESTROVA_RELEASE_DATE})
set(CPACK_KESTROVA_COPYRIGHT ${KESTROVA_COPYRIGHT})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/packages_pre_build.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/packages_post_build.cmake)

# --- Source archive ----------------------------------------------------------
# The source's own files and its manifest (cmake/packages_post_build.cmake);
# CPack need not copy build folders, installed npm modules or editor files
# on the way.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${KESTROVA_NAME}-${PROJECT_VERSION})
# The patterns are written into CPackSourceConfig.cmake and read again: a
# regex's "\." is written "\\\\." here.
set(CPACK_SOURCE_IGNORE_FILES
  "^${PROJECT_SOURCE_DIR}/build"
  "^${PROJECT_SOURCE_DIR}/\\\\.git(/|$)"  # a folder, or in a worktree a file
  "^${PROJECT_SOURCE_DIR}/\\\\.cache/"
  "/node_modules/"
  "/compile_commands\\\\.json$"
  "/\\\\.vscode/" "/\\\\.idea/"
  "~$" "\\\\.swp$" "\\\\.orig$" "\\\\.rej$" "/#" "/\\\\.#")
include(CPack)
