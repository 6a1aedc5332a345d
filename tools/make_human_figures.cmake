# Writes the C++ table of the measured human figures per hand from the difficulty ranking:
#   cmake -DINPUT=<human-difficulty-24.csv> -DOUTPUT=<HumanFigureRows.cpp> -P make_human_figures.cmake
# Each data line is "rank,a b c d,median seconds,solved rate%"; any other line fails the build.

file(STRINGS "${INPUT}" _lines ENCODING UTF-8)
set(_rows "")
set(_count 0)
foreach(_line IN LISTS _lines)
    if(_line MATCHES "^#" OR _line MATCHES "^Rank," OR _line STREQUAL "")
        continue()
    endif()
    if(NOT _line MATCHES "^([0-9]+),([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+),([0-9]+(\\.[0-9]+)?),([0-9]+(\\.[0-9]+)?)%$")
        message(FATAL_ERROR "${INPUT}: cannot read the line \"${_line}\"")
    endif()
    math(EXPR _count "${_count} + 1")
    if(NOT CMAKE_MATCH_1 EQUAL _count)
        message(FATAL_ERROR "${INPUT}: rank ${CMAKE_MATCH_1} out of sequence")
    endif()
    string(APPEND _rows
        "    {{${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}}, "
        "${CMAKE_MATCH_6}, ${CMAKE_MATCH_8}},\n")
endforeach()

get_filename_component(_source "${INPUT}" NAME)
set(_text "// Made by tools/make_human_figures.cmake from tools/${_source}; do not edit.\n\n")
string(APPEND _text "#include \"core/history/HumanFigureRows.h\"\n\n")
string(APPEND _text "const std::array<HumanFigureRow, kHumanFigureRowCount> kHumanFigureRows = {{\n")
string(APPEND _text "${_rows}}};\n\n")
string(APPEND _text "static_assert(${_count} == kHumanFigureRowCount, \"the ranking lacks hands\");\n")
# Rewritten only when it changes, so an untouched ranking rebuilds nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${_text}" @ONLY)
