# cmake -DSCAN=<cmake/RoomIncludes.cmake> -DWORK=<empty folder> -P RoomScan.cmake
#
# The scan of a room's includes on two small rooms it writes itself: "low" (clean) passes and
# touches its stamp; "high", which reaches itself and low, fails and names each include that
# climbs (with "..", an absolute path, or a room it does not link), file and line, and none of
# the includes it may make.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/rooms/low ${WORK}/rooms/high ${WORK}/rooms/other)
file(WRITE ${WORK}/rooms/low/Low.hpp "#pragma once\n#include <vector>\n")
file(WRITE ${WORK}/rooms/high/High.cpp
  "#include \"high/High.hpp\"\n"         # 1: its own room
  "#include \"low/Low.hpp\"\n"           # 2: a room below it
  "#include \"stagekit/core/Node.hpp\"\n"     # 3: not a room of the folder
  "#include <string>\n"                  # 4
  "int f() { return 1; } // ; [ \\\n"    # 5: characters a CMake list would take as its own
  "#include \"../other/Other.hpp\"\n"    # 6: climbs
  "  #  include \"other/Other.hpp\"\n"   # 7: a room it does not link
  "#include </tmp/Other.hpp>\n"          # 8: absolute
  "#include \"low/../other/Other.hpp\"\n") # 9: climbs inside the path
file(WRITE ${WORK}/rooms/high/High.hpp "#pragma once\n")

function(scan room reach out code)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOM=${room} -DDIR=${WORK}/rooms/${room}
                          -DREACH=${reach} -DROOMS_DIR=${WORK}/rooms
                          -DSTAMP=${WORK}/${room}.stamp -P ${SCAN}
                  RESULT_VARIABLE _code OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  set(${out} "${_out}${_err}" PARENT_SCOPE)
  set(${code} ${_code} PARENT_SCOPE)
endfunction()

scan(low low _out _code)
if(NOT _code EQUAL 0 OR NOT EXISTS ${WORK}/low.stamp)
  message(FATAL_ERROR "the clean room failed its scan:\n${_out}")
endif()

scan(high high,low _out _code)
if(_code EQUAL 0 OR EXISTS ${WORK}/high.stamp)
  message(FATAL_ERROR "the climbing room passed its scan:\n${_out}")
endif()
# Line numbers as the file has them, whatever characters come before.
foreach(_expected
    "high/High.cpp:6: #include \"../other/Other.hpp\" climbs out of the room high"
    "high/High.cpp:7: #include \"other/Other.hpp\": the room high does not link the room other"
    "high/High.cpp:8: #include \"/tmp/Other.hpp\" climbs out of the room high"
    "high/High.cpp:9: #include \"low/../other/Other.hpp\" climbs out of the room high")
  string(FIND "${_out}" "${_expected}" _at)
  if(_at EQUAL -1)
    message(SEND_ERROR "the scan did not say: ${_expected}\n${_out}")
  endif()
endforeach()
foreach(_allowed ":1:" ":2:" ":3:" ":4:" ":5:")
  string(FIND "${_out}" "High.cpp${_allowed}" _at)
  if(NOT _at EQUAL -1)
    message(SEND_ERROR "the scan stopped an include the room may make (line${_allowed})\n${_out}")
  endif()
endforeach()
