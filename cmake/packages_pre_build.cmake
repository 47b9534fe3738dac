# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack once the files of a package are laid out, before it writes
# the package (CPACK_PRE_BUILD_SCRIPTS): the same bytes from every build of
# the same source. Every file and folder is dated by the source
# (SOURCE_DATE_EPOCH, which CPack then also gives its archives' own entries)
# and has the permissions of a umask of 022, whatever the umask of the build.
include(${CPACK_KESTROVA_SOURCE_DIR}/cmake/source_date_epoch.cmake)
kestrova_source_date_epoch(epoch ${CPACK_KESTROVA_SOURCE_DIR} ${CPACK_KESTROVA_RELEASE_DATE})
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
execute_process(COMMAND chmod -R u=rwX,go=rX ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch -h -d @${epoch} {} +
  COMMAND_ERROR_IS_FATAL ANY)
