# The JVM check of the bridge's natives and the platform gateway: the engine's Java harness
# compiles its stand-in classes and TitleHarness, and runs them against a probe library that
# links only the game library (so both see one engine). Included from Classes/CMakeLists.txt.
set(_title_dir ${CMAKE_SOURCE_DIR}/tests/title)
add_library(mendora_title_probe MODULE ${_title_dir}/jvm/TitleProbe.cpp)
# Only the game library's file, not its link interface: linking the engine's static libraries
# again would give the probe a second director.
add_dependencies(mendora_title_probe mendora_game)
target_link_libraries(mendora_title_probe PRIVATE $<TARGET_FILE:mendora_game>)
target_include_directories(mendora_title_probe PRIVATE
  $<TARGET_PROPERTY:mendora_game,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:stagekit_core,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:stagekit_services,INTERFACE_INCLUDE_DIRECTORIES>)
set_target_properties(mendora_title_probe PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib
  BUILD_RPATH $<TARGET_FILE_DIR:mendora_game>)
file(GLOB_RECURSE _title_java CONFIGURE_DEPENDS ${_title_dir}/java/*.java)
stagekit_add_jvm_test(NAME title.BridgeNatives LIBRARY mendora_title_probe
  MAIN com.owlbranch.mendora.testing.TitleHarness SOURCES ${_title_java})
# The natives write stored settings: into the build tree, not the user's home.
set_tests_properties(title.BridgeNatives PROPERTIES ENVIRONMENT
  "MENDORA_DATA_DIR=${PROJECT_BINARY_DIR}/title-jvm-data;MENDORA_ASSETS=${MENDORA_ASSET_DIR}")
function(_mendora_title_probe_dependency)
  if(TARGET mendora_title_tests)
    add_dependencies(mendora_title_tests mendora_title_probe)
  endif()
endfunction()
cmake_language(DEFER CALL _mendora_title_probe_dependency)
