# cmake -DHB_SOURCE_DIR=<repository> -P CheckMessageMaps.cmake
# Message and event-sink maps name their commands, controls and messages: fails when an entry of
# a map in the system, the platform or the resources gives one of them, or an event's dispatch id,
# as a bare number, naming each such line. An offset from a name (IDC_VFO_1 + 2) is a name.
cmake_minimum_required(VERSION 3.25)

get_filename_component(HB_SOURCE_DIR "${HB_SOURCE_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
if(NOT IS_DIRECTORY "${HB_SOURCE_DIR}/platform")
    message(FATAL_ERROR "message map check: no platform folder in \"${HB_SOURCE_DIR}\"")
endif()

set(folders rig app radioview programming audio spectrum platform resources)
set(globs)
foreach(folder ${folders})
    list(APPEND globs "${HB_SOURCE_DIR}/${folder}/*")
endforeach()
file(GLOB_RECURSE sources ${globs})
list(FILTER sources INCLUDE REGEX "\\.(h|hpp|cpp|c|inc)$")

# A number that starts an argument: after the opening bracket or a comma, before a comma, the closing
# bracket, an offset or the end of the line (where clang-format wrapped the entry).
set(bare_number "(^|[(,])[ \t]*-?(0[xX][0-9a-fA-F]+|[0-9]+)[uUlL]*[ \t]*([-+,)]|$)")
set(found 0)
foreach(source ${sources})
    file(RELATIVE_PATH name "${HB_SOURCE_DIR}" "${source}")
    # One list element a line: the list's own separators and escapes become harmless stand-ins,
    # so that a macro's continued lines stay lines of their own.
    file(READ "${source}" text)
    string(REPLACE "\\" " " text "${text}")
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(in_map FALSE)
    foreach(line ${lines})
        if(line MATCHES "^[ \t]*(BEGIN_MESSAGE_MAP|BEGIN_EVENTSINK_MAP)\\(")
            set(in_map TRUE)
            continue()
        elseif(line MATCHES "^[ \t]*(END_MESSAGE_MAP|END_EVENTSINK_MAP)\\(")
            set(in_map FALSE)
            continue()
        endif()
        # Entries count inside a map and in the body of a macro that a map expands; in a map, the
        # arguments of such a macro (a row number) are the macro's business.
        if(in_map)
            if(line MATCHES "^[ \t]*(//|$)" OR (line MATCHES "^[ \t]*[A-Za-z_][A-Za-z_0-9]*\\("
                                              AND NOT line MATCHES "^[ \t]*(ON_[A-Z_]+|HB_AFX_MAP_ENTRY)\\("))
                continue()
            endif()
        elseif(NOT line MATCHES "^[ \t]*ON_[A-Z_]+\\(")
            continue()
        endif()
        string(STRIP "${line}" line)
        if(line MATCHES "${bare_number}")
            message(NOTICE "message map check: ${name} gives a number for a name: ${line}")
            math(EXPR found "${found} + 1")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "message map check: ${found} bare number(s) in message or event-sink maps")
endif()
