# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What every target of ours is built with, each a target of its own that the
# code links: the warnings, the stricter warnings of the core and of form/,
# and with KESTROVA_SANITIZE (or KESTROVA_FUZZ) the sanitizers.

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

# A target of ours: C++20 without compiler extensions, our warnings (STRICT:
# the stricter set) and the sanitizers where they are on.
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
    target_link_libraries(${target} PRIVATE Kestrova::strict_warnings Kestrova::sanitizers)
  else()
    target_link_libraries(${target} PRIVATE Kestrova::warnings Kestrova::sanitizers)
  endif()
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
