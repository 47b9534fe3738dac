# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures rendered at build time from the project's SVGs, by librsvg's
# rsvg-convert: the same renderer for the desktop, the page and Windows.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Renders SVG to a SIZE x SIZE PNG at OUT, or SIZE wide and HEIGHT high.
function(kestrova_render_png svg size out)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "HEIGHT" "")
  if(NOT arg_HEIGHT)
    set(arg_HEIGHT ${size})
  endif()
  get_filename_component(folder ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${arg_HEIGHT} --keep-aspect-ratio --output ${out} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering ${svg} at ${size} px"
    VERBATIM)
endfunction()
