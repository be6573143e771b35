# Removes the pictures, sounds and particle files in DIR that are not named in LIST (one file
# name a line). Only those four kinds are touched: DIR also holds the build system's files.
file(STRINGS "${LIST}" _keep)
file(GLOB _present LIST_DIRECTORIES false RELATIVE "${DIR}"
     "${DIR}/*.png" "${DIR}/*.m4a" "${DIR}/*.mp3" "${DIR}/*.plist")
foreach(f IN LISTS _present)
  list(FIND _keep "${f}" _at)
  if(_at EQUAL -1)
    message(STATUS "removing stale asset ${f}")
    file(REMOVE "${DIR}/${f}")
  endif()
endforeach()
