# The JVM check of the game's natives: the engine's Java harness compiles the stand-in
# renderer class and ShellHarness, and runs them against a probe library that links only the
# game library (so both see one engine). Included from Classes/CMakeLists.txt.
set(_shell_dir ${CMAKE_SOURCE_DIR}/tests/shell)
add_library(mendora_shell_probe MODULE ${_shell_dir}/jvm/ShellProbe.cpp)
# Only the game library's file, not its link interface: linking the engine's static
# libraries again would give the probe a second director.
add_dependencies(mendora_shell_probe mendora_game)
target_link_libraries(mendora_shell_probe PRIVATE $<TARGET_FILE:mendora_game>)
target_include_directories(mendora_shell_probe PRIVATE
  $<TARGET_PROPERTY:mendora_game,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:stagekit_core,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:stagekit_services,INTERFACE_INCLUDE_DIRECTORIES>)
set_target_properties(mendora_shell_probe PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib
  BUILD_RPATH $<TARGET_FILE_DIR:mendora_game>)
file(GLOB_RECURSE _shell_java CONFIGURE_DEPENDS ${_shell_dir}/java/*.java)
stagekit_add_jvm_test(NAME shell.RendererStart LIBRARY mendora_shell_probe
  MAIN com.owlbranch.stagekit.testing.ShellHarness SOURCES ${_shell_java})
# The launch writes the stored settings: into the build tree, not the user's home. The
# pictures are the build's (the JVM's own directory holds none).
set_tests_properties(shell.RendererStart PROPERTIES ENVIRONMENT
  "MENDORA_DATA_DIR=${PROJECT_BINARY_DIR}/shell-jvm-data;MENDORA_ASSETS=${MENDORA_ASSET_DIR}")
function(_mendora_shell_probe_dependency)
  if(TARGET mendora_shell_tests)
    add_dependencies(mendora_shell_tests mendora_shell_probe)
  endif()
endfunction()
cmake_language(DEFER CALL _mendora_shell_probe_dependency)
