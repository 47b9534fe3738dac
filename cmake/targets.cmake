# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What every target of ours is built with, each a target of its own that the
# code links: the warnings, the stricter warnings of the core and of form/,
# with KESTROVA_SANITIZE (or KESTROVA_FUZZ) the sanitizers, and with
# KESTROVA_HARDEN the hardening of the programs users get.

add_library(kestrova_warnings INTERFACE)
add_library(Kestrova::warnings ALIAS kestrova_warnings)
target_compile_options(kestrova_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${KESTROVA_WERROR}>:-Werror>)

# Plain C++ with no toolkit in the way: every conversion that can change a
# value, every shadowed name and every C cast is written out or gone.
add_library(kestrova_strict_warnings INTERFACE)
add_library(Kestrova::strict_warnings ALIAS kestrova_strict_warnings)
target_compile_options(kestrova_strict_warnings INTERFACE
  -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast -Wcast-qual -Wnon-virtual-dtor)
target_link_libraries(kestrova_strict_warnings INTERFACE kestrova_warnings)

# The address and undefined-behaviour sanitizers, stopping at their first
# report; for the fuzzers also libFuzzer's coverage. Linked by a static
# library, the link options reach every program built on it.
add_library(kestrova_sanitizers INTERFACE)
add_library(Kestrova::sanitizers ALIAS kestrova_sanitizers)
if(KESTROVA_SANITIZE OR KESTROVA_FUZZ)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(kestrova_sanitizers INTERFACE ${sanitizers})
  target_link_options(kestrova_sanitizers INTERFACE ${sanitizers})
endif()
if(KESTROVA_FUZZ)
  target_compile_options(kestrova_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The hardening Debian gives its own packages: dpkg-buildflags' flags for
# hardening=+all (the stack protector, fortified libc calls, read-only
# relocations bound at start), without its -g and -O2 (the build type says
# how to optimise) and without its file-prefix map of the folder it was asked
# from. Debian 13's dpkg adds stack-clash and control-flow protection to
# hardening=+all; an older one, like Debian 12's, does not, so they are added
# here where missing. Without dpkg-buildflags (another distribution), the
# flags below. On Windows, MinGW's stack protector with GCC's static libssp
# (the flag pulls it in at the link); DEP and ASLR with high entropy are the
# linker's defaults there. Not for other targets: their compilers and
# emulators have flags of their own, and the page has no stack to smash.
add_library(kestrova_hardening INTERFACE)
add_library(Kestrova::hardening ALIAS kestrova_hardening)
if(KESTROVA_HARDEN AND WIN32)
  target_compile_options(kestrova_hardening INTERFACE -fstack-protector-strong)
  target_link_options(kestrova_hardening INTERFACE -fstack-protector-strong)
elseif(KESTROVA_HARDEN AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
  set(compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security)
  set(link -Wl,-z,relro -Wl,-z,now)
  find_program(KESTROVA_DPKG_BUILDFLAGS dpkg-buildflags)
  if(KESTROVA_DPKG_BUILDFLAGS)
    foreach(flags CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                "DEB_${flags}_MAINT_STRIP=-g -O2" ${KESTROVA_DPKG_BUILDFLAGS} --get ${flags}
        OUTPUT_VARIABLE ${flags} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(${flags} UNIX_COMMAND "${${flags}}")
    endforeach()
    set(compile ${CPPFLAGS} ${CXXFLAGS})
    set(link ${LDFLAGS})
  endif()
  list(APPEND compile -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    list(APPEND compile -fcf-protection)
  endif()
  list(REMOVE_DUPLICATES compile)
  target_compile_options(kestrova_hardening INTERFACE ${compile})
  target_link_options(kestrova_hardening INTERFACE ${link})
endif()

# A program that gives the same bytes from every build of the same source:
# a Windows program carries no time stamp of its link.
add_library(kestrova_reproducible INTERFACE)
add_library(Kestrova::reproducible ALIAS kestrova_reproducible)
if(WIN32)
  target_link_options(kestrova_reproducible INTERFACE -Wl,--no-insert-timestamp)
endif()

# A target of ours: C++20 without compiler extensions, our warnings (STRICT:
# the stricter set), the sanitizers where they are on, the hardening where it
# is on, and reproducible output.
function(kestrova_target target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "STRICT" "" "")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_compile_features(${target} PRIVATE cxx_std_20)
  else()
    target_compile_features(${target} PUBLIC cxx_std_20)
  endif()
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(arg_STRICT)
    target_link_libraries(${target} PRIVATE Kestrova::strict_warnings)
  else()
    target_link_libraries(${target} PRIVATE Kestrova::warnings)
  endif()
  target_link_libraries(${target} PRIVATE Kestrova::sanitizers Kestrova::hardening Kestrova::reproducible)
endfunction()

# Makes a library's own folder, and nothing beside it, includable as
# "<folder>/header.h" by the library and by what links it: the core cannot
# include form/ or ui/, nor form/ include ui/, because their folders are not
# on its path.
function(kestrova_headers target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
