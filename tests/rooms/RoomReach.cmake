# cmake -DCXX=<compiler> -DINCLUDES=<dir>,<dir>,... -DHEADER=<room/File.hpp> -DFOUND=1|0
#       -DWORK=<folder> -P RoomReach.cmake
#
# Compiles a file holding only #include "HEADER" with a room's include directories, as the
# room's own sources are compiled: it must compile when FOUND is 1, and fail because the
# header is not found when FOUND is 0 (any other failure is a failure of this test).
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK})
string(MAKE_C_IDENTIFIER "${HEADER}" _id)
set(_probe ${WORK}/${_id}.cpp)
file(WRITE ${_probe} "#include \"${HEADER}\"\n")
string(REPLACE "," ";" _dirs "${INCLUDES}")
set(_flags -std=c++20 -fsyntax-only)
foreach(_dir ${_dirs})
  list(APPEND _flags -I${_dir})
endforeach()
execute_process(COMMAND ${CXX} ${_flags} ${_probe}
                RESULT_VARIABLE _code OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(FOUND)
  if(NOT _code EQUAL 0)
    message(FATAL_ERROR "${HEADER} should compile here:\n${_out}")
  endif()
else()
  string(FIND "${_out}" "${HEADER}: No such file or directory" _at)
  if(_code EQUAL 0 OR _at EQUAL -1)
    message(FATAL_ERROR "${HEADER} should not be found here:\n${_out}")
  endif()
endif()
