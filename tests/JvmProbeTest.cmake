# mendora_add_jvm_probe_test(NAME <ctest name> AREA <tests/ folder> DIR <folder below tests/>
#                            MAIN <Java class> [SURFACE])
#
# A JVM check of the game's natives: the engine's Java harness compiles DIR's java/ sources
# and runs MAIN against a probe library built from DIR's *.cpp. AREA is the tests/ folder
# whose test executable is built after the probe. The
# probe links only the game library's file, not its link interface: linking the engine's
# static libraries again would give the probe a second director. The test keeps its stored
# settings in the build tree and reads the build's pictures. With SURFACE the probe also gets
# the engine's headless GL context (only its own objects from the render library, which hold
# no engine state), to stand in for the platform's drawing surface.
function(mendora_add_jvm_probe_test)
  cmake_parse_arguments(ARG "SURFACE" "NAME;AREA;DIR;MAIN" "" ${ARGN})
  set(_dir ${CMAKE_SOURCE_DIR}/tests/${ARG_DIR})
  string(MAKE_C_IDENTIFIER "${ARG_DIR}" _id)
  set(_probe mendora_${_id}_probe)
  file(GLOB _probe_sources CONFIGURE_DEPENDS ${_dir}/*.cpp)
  add_library(${_probe} MODULE ${_probe_sources})
  add_dependencies(${_probe} mendora_game)
  target_link_libraries(${_probe} PRIVATE $<TARGET_FILE:mendora_game>)
  if(ARG_SURFACE)
    # After the game library: only what it lacks (the headless context) comes from here.
    target_link_libraries(${_probe} PRIVATE $<TARGET_FILE:stagekit_render> EGL GLESv2)
    target_include_directories(${_probe} PRIVATE
      $<TARGET_PROPERTY:stagekit_render,INTERFACE_INCLUDE_DIRECTORIES>)
  endif()
  target_include_directories(${_probe} PRIVATE
    $<TARGET_PROPERTY:mendora_game,INTERFACE_INCLUDE_DIRECTORIES>
    $<TARGET_PROPERTY:stagekit_core,INTERFACE_INCLUDE_DIRECTORIES>
    $<TARGET_PROPERTY:stagekit_services,INTERFACE_INCLUDE_DIRECTORIES>)
  set_target_properties(${_probe} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib
    BUILD_RPATH $<TARGET_FILE_DIR:mendora_game>)
  file(GLOB_RECURSE _java CONFIGURE_DEPENDS ${_dir}/java/*.java)
  stagekit_add_jvm_test(NAME ${ARG_NAME} LIBRARY ${_probe} MAIN ${ARG_MAIN} SOURCES ${_java})
  set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT
    "MENDORA_DATA_DIR=${PROJECT_BINARY_DIR}/${_id}-jvm-data;MENDORA_ASSETS=${MENDORA_ASSET_DIR}")
  # The folder's test executable (made later, by tests/) needs the probe built too: decided
  # at the end of the top directory, when every target exists. EVAL expands the names now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\"
    CALL _mendora_probe_dependency mendora_${ARG_AREA}_tests ${_probe})")
endfunction()

function(_mendora_probe_dependency tests probe)
  if(TARGET ${tests})
    add_dependencies(${tests} ${probe})
  endif()
endfunction()
