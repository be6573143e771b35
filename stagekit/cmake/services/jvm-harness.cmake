# The JVM harness: Java stand-ins for the app's classes, compiled with javac at test time,
# and a Java main that loads a shared library of ours into a real JVM and checks what the
# natives and the Java-call helper do. Included by services.cmake, not on its own.
include_guard(GLOBAL)

# The stand-in classes of the app's Java side and the harness's main.
set(STAGEKIT_JVM_HARNESS_DIR ${PROJECT_SOURCE_DIR}/stagekit/tests/services/java
    CACHE INTERNAL "Java sources of the JVM harness")

# stagekit_add_jvm_test(NAME <test> LIBRARY <shared library target> MAIN <java class>
#                       [SOURCES <extra .java files>])
# Adds a CTest test that compiles the harness (and the extra sources) into the build dir and
# runs MAIN in a JVM with the library on java.library.path; the library name is the first
# argument of MAIN. The test fails when the JVM exits non-zero.
function(stagekit_add_jvm_test)
  cmake_parse_arguments(ARG "" "NAME;LIBRARY;MAIN" "SOURCES" ${ARGN})
  file(GLOB_RECURSE _harness CONFIGURE_DEPENDS ${STAGEKIT_JVM_HARNESS_DIR}/*.java)
  set(_classes ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}-classes)
  # A sanitized library can only be loaded into the JVM with the sanitizer runtimes preloaded.
  set(_preload "")
  if(MENDORA_SANITIZE)
    foreach(_runtime libasan.so libubsan.so)
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_runtime}
        OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
      list(APPEND _preload ${_path})
    endforeach()
    string(REPLACE ";" ":" _preload "${_preload}")
  endif()
  add_test(NAME ${ARG_NAME}
    COMMAND ${CMAKE_COMMAND}
      -DJAVAC=${Java_JAVAC_EXECUTABLE} -DJAVA=${Java_JAVA_EXECUTABLE}
      -DCLASSES=${_classes} -DLIBDIR=$<TARGET_FILE_DIR:${ARG_LIBRARY}>
      -DLIBNAME=$<TARGET_FILE_BASE_NAME:${ARG_LIBRARY}> -DMAIN=${ARG_MAIN} -DPRELOAD=${_preload}
      "-DSOURCES=${_harness};${ARG_SOURCES}"
      -P ${PROJECT_SOURCE_DIR}/stagekit/cmake/services/run-jvm-test.cmake)
endfunction()

# The helper's own test: a small library whose JNI_OnLoad hands the VM to the helper and
# whose test native makes the helper call back into the stand-in classes.
add_library(stagekit_jni_test_library MODULE
  ${PROJECT_SOURCE_DIR}/stagekit/tests/services/jni/JniTestLibrary.cpp)
target_link_libraries(stagekit_jni_test_library PRIVATE stagekit_services)
set_target_properties(stagekit_jni_test_library PROPERTIES
  OUTPUT_NAME stagekit_jni_test LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
# Built with the services tests, so `--target stagekit_services_tests` is enough; deferred
# because the test executable is made after this fragment is read.
function(_stagekit_jvm_test_dependency)
  if(TARGET stagekit_services_tests)
    add_dependencies(stagekit_services_tests stagekit_jni_test_library)
  endif()
endfunction()
cmake_language(DEFER CALL _stagekit_jvm_test_dependency)
stagekit_add_jvm_test(NAME services.JvmHarness LIBRARY stagekit_jni_test_library
  MAIN com.owlbranch.stagekit.testing.JavaCallerHarness)
