# cmake -DHB_SOURCE_DIR=<repository> -P CheckLayers.cmake
# The platform and the resources sit below the system: fails when a file under platform/ or
# resources/ includes a header of the system's own folders, naming each such line. The simulated
# radios keep their own description of the commands they take, so that a wrong table of the
# program fails a test: fails too when a simulator source includes one of the tables or line
# formats by which the program and the engine write and read those commands.
cmake_minimum_required(VERSION 3.25)

get_filename_component(HB_SOURCE_DIR "${HB_SOURCE_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
if(NOT IS_DIRECTORY "${HB_SOURCE_DIR}/platform")
    message(FATAL_ERROR "layer check: no platform folder in \"${HB_SOURCE_DIR}\"")
endif()

set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]")
set(system_include "${include_line}(app|radioview|programming|audio|spectrum)/")
set(codec_include "${include_line}platform/(records/(TrunkChannelWords|SquelchToneTable)|engine/device/(MemoryProtocol|Type43Lines|TrunkChannelLine|TrunkReplyFields))\\.h")
file(GLOB_RECURSE sources "${HB_SOURCE_DIR}/platform/*" "${HB_SOURCE_DIR}/resources/*")
list(FILTER sources INCLUDE REGEX "\\.(h|hpp|cpp|c|inc)$")
set(found 0)
foreach(source ${sources})
    file(RELATIVE_PATH name "${HB_SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" lines REGEX "${system_include}")
    foreach(line ${lines})
        message(NOTICE "layer check: ${name} includes system code: ${line}")
        math(EXPR found "${found} + 1")
    endforeach()
    if(name MATCHES "^platform/engine/(sim/|Sim)")
        file(STRINGS "${source}" lines REGEX "${codec_include}")
        foreach(line ${lines})
            message(NOTICE "layer check: simulator ${name} includes a command table of the program or engine: ${line}")
            math(EXPR found "${found} + 1")
        endforeach()
    endif()
endforeach()
if(found)
    message(FATAL_ERROR "layer check: ${found} include(s) across the layers")
endif()
