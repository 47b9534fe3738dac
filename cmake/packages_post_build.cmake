# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack once it has written its packages (CPACK_POST_BUILD_SCRIPTS):
# what CPack cannot make the same in every build, Debian's
# strip-nondeterminism does. A zip stores its files' times in the local time
# zone, and the members of a .deb (an ar archive) carry the permissions of
# the umask CPack ran under; both are set to SOURCE_DATE_EPOCH (set by
# packages_pre_build.cmake) and fixed permissions.
find_program(KESTROVA_STRIP_NONDETERMINISM strip-nondeterminism)
foreach(package ${CPACK_PACKAGE_FILES})
  if(package MATCHES "\\.deb$")
    set(type --normalizers +ar -t ar)  # off by default: binutils' own archives need it no more
  elseif(package MATCHES "\\.zip$")
    set(type -t zip)
  else()
    continue()
  endif()
  if(NOT KESTROVA_STRIP_NONDETERMINISM)
    message(STATUS "strip-nondeterminism is missing: ${package} is not the same in every build")
    continue()
  endif()
  execute_process(COMMAND ${KESTROVA_STRIP_NONDETERMINISM} ${type} -T $ENV{SOURCE_DATE_EPOCH} ${package}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
