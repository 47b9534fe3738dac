# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds every download of SOURCE and gathers it in DIST, with its SPDX
# document (scripts/sbom.py, which reads each download and the source
# archive), what they were built with (scripts/buildinfo.py) and
# SHA256SUMS; the packages are written to WORK first. Each is
# built by its preset, in the preset's folder; with LEAN, without tests or
# benchmarks (the reproducibility tests build further copies so). Every
# download is dated by SOURCE_DATE_EPOCH (cmake/source_date_epoch.cmake).
# FACTS names the product's file name, the version, the release day,
# Python and who makes Kestrova (written by cmake/dist.cmake).
#   cmake -DSOURCE=... -DDIST=... -DWORK=... [-DLEAN=ON] -DFACTS=... -P cmake/dist_build.cmake
cmake_minimum_required(VERSION 3.25)
include(${FACTS})
include(${SOURCE}/cmake/source_date_epoch.cmake)
kestrova_source_date_epoch(epoch ${SOURCE} ${RELEASE_DATE})
set(ENV{SOURCE_DATE_EPOCH} ${epoch})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE ${DIST} ${WORK})
file(MAKE_DIRECTORY ${DIST} ${WORK})
# Each download as: the preset that builds it; the package preset that
# writes it, or "-" where the one before also wrote this one; the kind of
# download for its SPDX document (scripts/sbom.py); its file name.
set(downloads
  release release deb "*.deb"
  release source source "*.tar.gz"
  windows windows windows "*.zip"
  windows - installer "*.exe"
  web web web "*.zip")
set(lean "")
if(LEAN)
  set(lean -DKESTROVA_BUILD_TESTS=OFF -DKESTROVA_BUILD_BENCH=OFF -DKESTROVA_PACKAGE_TESTS=OFF)
endif()
set(built "")
while(downloads)
  list(POP_FRONT downloads preset config kind pattern)
  if(NOT preset IN_LIST built)
    list(APPEND built ${preset})
    run(${CMAKE_COMMAND} --preset ${preset} ${lean})
    run(${CMAKE_COMMAND} --build --preset ${preset})
  endif()
  if(NOT config STREQUAL "-")
    set(out ${WORK}/${kind})
    run(${CMAKE_CPACK_COMMAND} --preset ${config} -B ${out})
  endif()
  file(GLOB artifact ${out}/${pattern})
  list(LENGTH artifact count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${preset}: not one ${pattern} in ${out} but '${artifact}'")
  endif()
  file(COPY ${artifact} DESTINATION ${DIST})
  get_filename_component(name ${artifact} NAME)
  list(APPEND kinds ${kind} ${name})
  if(kind STREQUAL "deb")
    set(deb ${DIST}/${name})
  else()
    list(APPEND others ${DIST}/${name})
  endif()
  if(kind STREQUAL "source")
    set(source_archive ${DIST}/${name})
  elseif(kind STREQUAL "installer")
    # The script CPack wrote and NSIS compiled: the shortcuts it makes.
    file(GLOB nsis_script ${out}/_CPack_Packages/*/NSIS/project.nsi)
  endif()
endwhile()

# The SPDX document of each download.
while(kinds)
  list(POP_FRONT kinds kind name)
  set(script "")
  if(kind STREQUAL "installer")
    set(script --nsis-script=${nsis_script})
  endif()
  run(${PYTHON} ${SOURCE}/scripts/sbom.py document ${SOURCE}/data/third_party.toml ${kind} ${DIST}/${name}
      ${source_archive} ${epoch} ${DIST}/${name}.spdx.json --version=${VERSION} --authors=${AUTHORS}
      --copyright=${COPYRIGHT} --homepage=${HOMEPAGE} ${script})
endwhile()

# What they were built with, in Debian's .buildinfo format: the Debian
# package's beside it, as Debian names it, and one file for the others,
# each with the source archive; from the packages deps.sh installs.
execute_process(COMMAND bash ${SOURCE}/scripts/deps.sh --list test OUTPUT_FILE ${WORK}/build-depends
  COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(deb_name ${deb} NAME_WLE)
foreach(buildinfo "${deb_name}.buildinfo;${source_archive};${deb}" "${NAME}-${VERSION}.buildinfo;${others}")
  list(POP_FRONT buildinfo output)
  run(${PYTHON} ${SOURCE}/scripts/buildinfo.py ${DIST}/${output} ${epoch} ${buildinfo} --source=${NAME}
      --version=${VERSION} --build-depends=${WORK}/build-depends)
endforeach()

# SHA256SUMS over every file.
file(GLOB files RELATIVE ${DIST} ${DIST}/*)
list(SORT files)
set(sums "")
foreach(file ${files})
  file(SHA256 ${DIST}/${file} sum)
  string(APPEND sums "${sum}  ${file}\n")
endforeach()
file(WRITE ${DIST}/SHA256SUMS "${sums}")
message(STATUS "Every download, its SPDX document and SHA256SUMS: ${DIST}")
