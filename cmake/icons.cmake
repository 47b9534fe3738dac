# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures rendered at build time from the project's SVGs, by librsvg's
# rsvg-convert: the same renderer for the desktop, the page and Windows.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Renders SVG to a SIZE x SIZE PNG at OUT.
function(kestrova_render_png svg size out)
  get_filename_component(folder ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio --output ${out} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering ${svg} at ${size} px"
    VERBATIM)
endfunction()
