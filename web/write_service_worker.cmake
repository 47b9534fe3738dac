# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes SITE/sw.js from TEMPLATE: the list of the files the build wrote into
# the site (FILES, separated by commas), and a cache name made of VERSION and
# a digest of their contents (the worker puts its folder in front).
#   cmake -DSITE=... -DFILES=a,b,... -DTEMPLATE=... -DVERSION=... -P write_service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
set(contents "")
set(list "\"./\"")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
  string(APPEND list ", \"${file}\"")
endforeach()
string(SHA256 digest "${contents}")
string(SUBSTRING ${digest} 0 12 digest)
set(CACHE_NAME "${VERSION}-${digest}")
set(FILE_LIST ${list})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
