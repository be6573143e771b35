# Runs one JVM harness test (see jvm-harness.cmake): javac, then java.
file(REMOVE_RECURSE ${CLASSES})
file(MAKE_DIRECTORY ${CLASSES})
set(_sources "")
foreach(s ${SOURCES})
  if(s)
    list(APPEND _sources ${s})
  endif()
endforeach()
execute_process(COMMAND ${JAVAC} -d ${CLASSES} ${_sources} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "javac failed (${rc})")
endif()
# The library's name without the lib prefix, as System.loadLibrary takes it.
string(REGEX REPLACE "^lib" "" _name ${LIBNAME})
set(_env "")
if(PRELOAD)
  # The JVM handles SIGSEGV itself and frees little at exit: no segv handling, no leak check
  # for this process (the library's own code is leak-checked by the unit tests).
  set(_env ${CMAKE_COMMAND} -E env LD_PRELOAD=${PRELOAD}
      ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:abort_on_error=1)
endif()
execute_process(COMMAND ${_env} ${JAVA} -Xcheck:jni -Djava.library.path=${LIBDIR} -cp ${CLASSES} ${MAIN} ${_name}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the JVM harness failed (${rc})")
endif()
