# SPDX-License-Identifier: MIT
# Fills the page's template: the title window's markup, its caption and the buttons' edge as
# static_title writes them, the style sheet and the page's scripts as they are, the title's
# picture as text, the icons and the fonts as base64, the compiled program's script and
# WebAssembly and the style sheet of the other pictures gzipped in base64, the fonts'
# copyright and licence as text. Writes the page, and its floor: the
# same page without the program and its scripts. Run by the build with
#   -DTEMPLATE= -DOUTPUT= -DFLOOR= -DCSS= -DJS= -DTITLE_JS= -DNODE= -DSTATIC_TITLE= -DPROGRAM=
#   -DWASM= -DASSETS= -DFONT_REGULAR= -DFONT_BOLD= -DLICENCE= -DPYTHON=
cmake_minimum_required(VERSION 3.25)
function(base64_of file result)
  execute_process(COMMAND base64 -w0 ${file} OUTPUT_VARIABLE encoded RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot read ${file}")
  endif()
  set(${result} "${encoded}" PARENT_SCOPE)
endfunction()

# The file gzipped (with no name or time in its header), in base64.
function(gzipped_base64_of file result)
  execute_process(COMMAND gzip -9nc ${file} COMMAND base64 -w0 OUTPUT_VARIABLE encoded
                  RESULTS_VARIABLE failed)
  if(NOT failed STREQUAL "0;0")
    message(FATAL_ERROR "cannot gzip ${file}")
  endif()
  set(${result} "${encoded}" PARENT_SCOPE)
endfunction()

# What a Python helper of the page's prints for its arguments.
function(python_output result)
  execute_process(COMMAND ${PYTHON} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot make the page's copy of ${ARGN}")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# What static_title writes of the title window, without its closing line break. (Node.js 20's
# fetch would be taken for the web's by emscripten's script, which then cannot read its
# WebAssembly from disk.)
function(static_title part result)
  execute_process(COMMAND ${NODE} --no-experimental-fetch ${STATIC_TITLE} ${part}
                  OUTPUT_VARIABLE text
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "static_title cannot write the title's ${part}")
  endif()
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# A script of the page's own without its comments and indentation: the comments are for the
# sources.
function(script_of file result)
  file(READ ${file} js)
  string(REGEX REPLACE "\n[ ]*//[^\n]*" "" js "${js}")
  string(REGEX REPLACE "\n[ ]+" "\n" js "${js}")
  set(${result} "${js}" PARENT_SCOPE)
endfunction()

file(READ ${TEMPLATE} page)
# The title window first: its markup holds the place of its picture.
static_title(window markup)
string(REPLACE "@TITLE_WINDOW@" "${markup}" page "${page}")
static_title(caption caption)
string(REPLACE "@CAPTION@" "${caption}" page "${page}")
static_title(edge data)
string(REPLACE "@SUNKEN_EDGE@" "${data}" page "${page}")
file(READ ${CSS} css)
script_of(${JS} js)
script_of(${TITLE_JS} title)
# The style sheet without its comments and indentation.
string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/" "" css "${css}")
string(REGEX REPLACE "\n[ ]+" "\n" css "${css}")
# The fonts' paragraphs of Debian's copyright file, without the one on Debian's packaging.
file(READ ${LICENCE} licence)
string(FIND "${licence}" "\nFiles: debian/" packaging)
string(SUBSTRING "${licence}" 0 ${packaging} licence)
# Nothing in the licence may end the comment that holds it.
string(REPLACE "--" "- -" licence "${licence}")
string(REPLACE "@PAGE_CSS@" "${css}" page "${page}")
string(REPLACE "@PAGE_JS@" "${js}" page "${page}")
string(REPLACE "@TITLE_JS@" "${title}" page "${page}")
string(REPLACE "@FONT_LICENCE@" "${licence}" page "${page}")
base64_of(${FONT_REGULAR} data)
string(REPLACE "@FONT_REGULAR@" "${data}" page "${page}")
base64_of(${FONT_BOLD} data)
string(REPLACE "@FONT_BOLD@" "${data}" page "${page}")
gzipped_base64_of(${PROGRAM} data)
string(REPLACE "@PROGRAM@" "${data}" page "${page}")
gzipped_base64_of(${WASM} data)
string(REPLACE "@WASM@" "${data}" page "${page}")
base64_of(${ASSETS}/icon.svg data)
string(REPLACE "@ICON@" "${data}" page "${page}")
base64_of(${ASSETS}/icon-16.svg data)
string(REPLACE "@ICON16@" "${data}" page "${page}")
# The pictures as text (picture.py): the title, in its copy with its texts as outlines
# (assets/outlined), as an element of the page, the others for data URLs, escaped only where
# one in a quoted CSS string needs it, in a style sheet of their own.
function(picture_of mode file result)
  python_output(text ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/picture.py ${mode} ${file})
  set(${result} "${text}" PARENT_SCOPE)
endfunction()
picture_of(inline ${ASSETS}/outlined/title.svg data)
string(REPLACE "@PICTURE_title@" "${data}" page "${page}")
set(pictures ":root {\n")
foreach(picture tree snow santa)
  picture_of(url ${ASSETS}/${picture}.svg data)
  string(APPEND pictures "  --picture-${picture}: url(\"data:image/svg+xml,${data}\");\n")
endforeach()
string(APPEND pictures "}\n")
set(pictures_file ${OUTPUT}.pictures.css)
file(WRITE ${pictures_file} "${pictures}")
gzipped_base64_of(${pictures_file} data)
file(REMOVE ${pictures_file})
string(REPLACE "@PICTURES@" "${data}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
# The floor: everything but the program and its scripts, which the template marks.
set(end_mark "<!-- The program's end. -->")
string(FIND "${page}" "<!-- The program. -->" from)
string(FIND "${page}" "${end_mark}" to REVERSE)
if(from EQUAL -1 OR to LESS from)
  message(FATAL_ERROR "${TEMPLATE} does not mark where the program begins and ends")
endif()
string(LENGTH "${end_mark}" length)
math(EXPR to "${to} + ${length}")
string(SUBSTRING "${page}" 0 ${from} before)
string(SUBSTRING "${page}" ${to} -1 after)
file(WRITE ${FLOOR} "${before}${after}")
