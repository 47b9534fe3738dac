# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# kestrova_source_date_epoch(<out> <source folder> <release day YYYY-MM-DD>):
# the time that every download of a build carries, in seconds since 1970,
# so that two builds of the same source write the same bytes: the
# SOURCE_DATE_EPOCH of the environment where it is set, else the time of
# the source's last commit, else (a source archive, which has no history)
# the release day.
function(kestrova_source_date_epoch out source release_date)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(${out} $ENV{SOURCE_DATE_EPOCH} PARENT_SCOPE)
    return()
  endif()
  find_program(KESTROVA_GIT git)
  if(KESTROVA_GIT)
    execute_process(COMMAND ${KESTROVA_GIT} -C ${source} log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed AND epoch MATCHES "^[0-9]+$")
      set(${out} ${epoch} PARENT_SCOPE)
      return()
    endif()
  endif()
  execute_process(COMMAND date -u -d ${release_date} +%s
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# As a script, prints it:
#   cmake -DSOURCE=<source folder> -DRELEASE_DATE=<YYYY-MM-DD> -P cmake/source_date_epoch.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  kestrova_source_date_epoch(epoch ${SOURCE} ${RELEASE_DATE})
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${epoch})
endif()
