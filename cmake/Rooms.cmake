# The game's rooms: one folder of Classes/ each, one object library each (mendora_room_<room>),
# linked only to the rooms below it (docs/rooms.md). A room's headers are reachable only
# through an include directory of its own, in the build tree, holding one link named after the
# room (build/rooms/<room>/<room> -> Classes/<room>), so the sources keep their
# "room/File.hpp" form and a room gets the include directories of exactly the rooms it links.
# An include of a room it does not link is not found; an include that climbs with ".." (or an
# absolute path, which would reach any room) is caught by a scan that runs before the room is
# compiled (cmake/RoomIncludes.cmake).

# mendora_room_link(<folder> <link>): link names folder (made again when it names another, as
# after the source tree moved).
function(mendora_room_link folder link)
  get_filename_component(_parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${_parent})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} _now)
    if(_now STREQUAL folder)
      return()
    endif()
    file(REMOVE ${link})
  endif()
  file(CREATE_LINK ${folder} ${link} SYMBOLIC)
endfunction()

# mendora_add_room(<room> [LINKS <room below> ...])
function(mendora_add_room room)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LINKS")
  set(_dir ${CMAKE_CURRENT_SOURCE_DIR}/${room})
  set(_target mendora_room_${room})
  # The room's include directory: only the link to its own folder.
  set(_inc ${CMAKE_BINARY_DIR}/rooms/${room})
  mendora_room_link(${_dir} ${_inc}/${room})

  file(GLOB _sources CONFIGURE_DEPENDS ${_dir}/*.cpp)
  file(GLOB _headers CONFIGURE_DEPENDS ${_dir}/*.hpp)
  add_library(${_target} OBJECT ${_sources})
  target_include_directories(${_target} PUBLIC ${_inc})
  target_link_libraries(${_target} PUBLIC stagekit)
  # What the room may include: itself and every room below it, through the rooms it links.
  set(_reach ${room})
  foreach(below ${ARG_LINKS})
    if(NOT TARGET mendora_room_${below})
      message(FATAL_ERROR "room ${room} links ${below}, which is not a room below it: "
                          "a room is declared after every room it links")
    endif()
    target_link_libraries(${_target} PUBLIC mendora_room_${below})
    get_property(_below_reach GLOBAL PROPERTY MENDORA_ROOM_REACH_${below})
    list(APPEND _reach ${_below_reach})
  endforeach()
  list(REMOVE_DUPLICATES _reach)
  set_property(GLOBAL PROPERTY MENDORA_ROOM_REACH_${room} ${_reach})
  set_property(GLOBAL APPEND PROPERTY MENDORA_ROOMS ${room})

  # The scan of the room's includes, again whenever one of its files changes.
  string(REPLACE ";" "," _reach_arg "${_reach}")
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/room-includes-${room}.stamp)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DROOM=${room} -DDIR=${_dir} -DREACH=${_reach_arg}
            -DROOMS_DIR=${CMAKE_CURRENT_SOURCE_DIR} -DSTAMP=${_stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/RoomIncludes.cmake
    DEPENDS ${_sources} ${_headers} ${PROJECT_SOURCE_DIR}/cmake/RoomIncludes.cmake
    COMMENT "Checking the includes of the room ${room}"
    VERBATIM)
  add_custom_target(${_target}_includes DEPENDS ${_stamp})
  add_dependencies(${_target} ${_target}_includes)
endfunction()
