# Packages of the services area (particles, audio, stored settings, Java-call helper, message
# bridge). Debian packages: scripts/deps/services.txt.
if(NOT TARGET stagekit_services)
  return()
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(SK_PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(SK_JANSSON REQUIRED IMPORTED_TARGET jansson)
pkg_check_modules(SK_FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswresample libavutil)
pkg_check_modules(SK_SDL2 REQUIRED IMPORTED_TARGET sdl2)
# ALSA, only to silence its own error lines while SDL looks for an audio device: optional.
# Without its headers the engine builds and plays the same; on a machine without a sound
# card ALSA's lines then reach the terminal before the one "no audio device" line.
pkg_check_modules(SK_ALSA QUIET IMPORTED_TARGET alsa)
set(STAGEKIT_HAS_ALSA ${SK_ALSA_FOUND} CACHE INTERNAL "ALSA's headers were found")
if(STAGEKIT_HAS_ALSA)
  target_link_libraries(stagekit_services PRIVATE PkgConfig::SK_ALSA)
  target_compile_definitions(stagekit_services PRIVATE STAGEKIT_HAS_ALSA=1)
else()
  message(STATUS "No ALSA headers: ALSA's own error lines are not silenced")
endif()
find_package(ZLIB REQUIRED)
# Only the JDK's JNI headers: the engine is loaded by a Java VM, it never starts one. The JDK
# is the one whose javac is on the path (JAVA_HOME when set). Without a JDK the engine still
# builds: the Java-call helper then calls nothing (as without a VM), the game's natives are
# left out and so are the JVM tests.
find_package(Java 17 COMPONENTS Runtime Development)
set(STAGEKIT_HAS_JNI OFF)
if(Java_FOUND)
  get_filename_component(_javac_real ${Java_JAVAC_EXECUTABLE} REALPATH)
  get_filename_component(_jdk_home ${_javac_real} DIRECTORY)
  get_filename_component(_jdk_home ${_jdk_home} DIRECTORY)
  find_path(STAGEKIT_JNI_INCLUDE jni.h HINTS $ENV{JAVA_HOME}/include ${_jdk_home}/include
    NO_DEFAULT_PATH)
  find_path(STAGEKIT_JNI_MD_INCLUDE jni_md.h HINTS ${STAGEKIT_JNI_INCLUDE}/linux NO_DEFAULT_PATH)
  if(STAGEKIT_JNI_INCLUDE AND STAGEKIT_JNI_MD_INCLUDE)
    set(STAGEKIT_HAS_JNI ON)
  endif()
endif()
set(STAGEKIT_HAS_JNI ${STAGEKIT_HAS_JNI} CACHE INTERNAL "the JDK's JNI headers were found")
if(STAGEKIT_HAS_JNI)
  target_include_directories(stagekit_services
    PUBLIC ${STAGEKIT_JNI_INCLUDE} ${STAGEKIT_JNI_MD_INCLUDE})
  target_compile_definitions(stagekit_services PUBLIC STAGEKIT_HAS_JNI=1)
else()
  message(STATUS "No JDK: the Java-call helper calls nothing; natives and JVM tests are left out")
endif()
target_link_libraries(stagekit_services
  PRIVATE PkgConfig::SK_PLIST PkgConfig::SK_JANSSON PkgConfig::SK_SDL2 ZLIB::ZLIB
          ${CMAKE_DL_LIBS})

# The audio decoder is a module of its own, loaded when the first sound needs it: FFmpeg brings
# about a hundred shared libraries, and loading them at every start took a third of the launch.
add_library(stagekit_audio_decoder MODULE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/audio_decoder/FfmpegDecoder.cpp)
target_include_directories(stagekit_audio_decoder PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(stagekit_audio_decoder PRIVATE PkgConfig::SK_FFMPEG)
set_target_properties(stagekit_audio_decoder PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
  CXX_VISIBILITY_PRESET hidden)
add_dependencies(stagekit_services stagekit_audio_decoder)
target_compile_definitions(stagekit_services
  PRIVATE STAGEKIT_AUDIO_DECODER_PATH="$<TARGET_FILE:stagekit_audio_decoder>")

if(MENDORA_BUILD_TESTS)
  # The services tests read the game's particle files from the source tree and its generated
  # sounds from the build tree; deferred because the test executable is made after this
  # fragment is read.
  function(_stagekit_services_test_paths)
    if(TARGET stagekit_services_tests)
      target_compile_definitions(stagekit_services_tests
        PRIVATE STAGEKIT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                STAGEKIT_BUILD_ASSET_DIR="${MENDORA_ASSET_DIR}")
    endif()
  endfunction()
  cmake_language(DEFER CALL _stagekit_services_test_paths)
  if(STAGEKIT_HAS_JNI)
    include(${CMAKE_CURRENT_LIST_DIR}/services/jvm-harness.cmake)
  endif()
endif()

# libFuzzer targets: only in the fuzz preset (clang), never in the normal build and test run.
option(MENDORA_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)
if(MENDORA_FUZZ AND EXISTS ${PROJECT_SOURCE_DIR}/fuzz/CMakeLists.txt)
  add_subdirectory(${PROJECT_SOURCE_DIR}/fuzz ${PROJECT_BINARY_DIR}/fuzz)
endif()
