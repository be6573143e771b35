# cmake -DROOM=<room> -DDIR=<its folder> -DREACH=<room>,<room below>,... -DROOMS_DIR=<Classes>
#       [-DSTAMP=<file>] -P RoomIncludes.cmake
#
# The scan of one room's includes (cmake/Rooms.cmake). It fails, naming file and line, when an
# include
# - climbs with a ".." segment or is an absolute path: either reaches any folder, whatever the
#   room links;
# - names a room of ROOMS_DIR that is not in REACH (the room and the rooms below it): the
#   compiler would not find it either, this says why.
# On success it touches STAMP.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" _reach "${REACH}")
file(GLOB _files ${DIR}/*.cpp ${DIR}/*.hpp)
list(SORT _files)
set(_faults "")
foreach(_file ${_files})
  file(RELATIVE_PATH _name ${ROOMS_DIR} ${_file})
  # One list element a line: the characters a CMake list treats as its own (";", "[", "]",
  # "\\") are put out of the way first, so that line numbers stay true.
  file(READ ${_file} _text)
  foreach(_special ";" "[" "]" "\\")
    string(REPLACE "${_special}" "_" _text "${_text}")
  endforeach()
  string(REPLACE "\n" ";" _lines "${_text}")
  set(_n 0)
  foreach(_line IN LISTS _lines)
    math(EXPR _n "${_n} + 1")
    if(NOT _line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
      continue()
    endif()
    set(_path "${CMAKE_MATCH_1}")
    if(_path MATCHES "(^|/)\\.\\.(/|$)" OR _path MATCHES "^/")
      string(APPEND _faults "\n  ${_name}:${_n}: #include \"${_path}\" climbs out of the "
                            "room ${ROOM}: name a room it links, as \"room/File.hpp\"")
    elseif(_path MATCHES "^([^/]+)/")
      set(_first "${CMAKE_MATCH_1}")
      if(IS_DIRECTORY ${ROOMS_DIR}/${_first} AND NOT _first IN_LIST _reach)
        string(REPLACE ";" ", " _shown "${_reach}")
        string(APPEND _faults "\n  ${_name}:${_n}: #include \"${_path}\": the room ${ROOM} "
                              "does not link the room ${_first}; it reaches ${_shown}")
      endif()
    endif()
  endforeach()
endforeach()
if(_faults)
  message(FATAL_ERROR "An include climbs out of its room (docs/rooms.md):${_faults}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
