# SPDX-License-Identifier: MIT
# The title picture with its texts as outlines (outline.py), made alike by the desktop's build
# and the page's, so that both draw the same letters: zf_outline_texts(<in.svg> <out.svg>) adds
# the command that writes it. The letters come from the desktop's fonts (fonts-liberation2),
# through fontTools (python3-fonttools), which only Debian's own Python sees.
find_program(ZF_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${ZF_DEBIAN_PYTHON} -c "import fontTools"
                RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools)
  message(FATAL_ERROR "${ZF_DEBIAN_PYTHON} has no fontTools: install python3-fonttools "
                      "(tools/install-deps)")
endif()
set(ZF_OUTLINE_FONT_DIR /usr/share/fonts/truetype/liberation2)
file(GLOB ZF_OUTLINE_FONTS ${ZF_OUTLINE_FONT_DIR}/*.ttf)
if(NOT ZF_OUTLINE_FONTS)
  message(FATAL_ERROR "no fonts in ${ZF_OUTLINE_FONT_DIR}: install fonts-liberation2 "
                      "(tools/install-deps)")
endif()
set(ZF_OUTLINE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/outline.py)

function(zf_outline_texts source output)
  get_filename_component(name ${source} NAME)
  get_filename_component(dir ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${ZF_DEBIAN_PYTHON} ${ZF_OUTLINE_SCRIPT} ${ZF_OUTLINE_FONT_DIR} ${source} ${output}
    DEPENDS ${ZF_OUTLINE_SCRIPT} ${source} ${ZF_OUTLINE_FONTS}
    COMMENT "Setting the texts of ${name} as outlines"
    VERBATIM)
endfunction()
