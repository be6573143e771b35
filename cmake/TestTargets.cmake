# How the test executables are compiled. Test code is glue around the engine and the game,
# which are built as the build type says; most of a test file's compile time was its own
# optimisation and the parsing of GoogleTest and the standard library in every file.
# - Optimised for debugging (-Og) in the optimised build types: the tests run alike (their
#   work is the engine's and the game's), they compile in about two thirds of the time, and
#   a debugger still sees every variable.
# - One precompiled header per test executable with GoogleTest, GoogleMock and the standard
#   headers the tests use; project headers stay out of it, so a test file still has to
#   include what it uses from the project.
function(mendora_test_target target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-Og>)
  target_precompile_headers(${target} PRIVATE
    <gtest/gtest.h> <gmock/gmock.h>
    <algorithm> <cstdint> <filesystem> <functional> <map> <memory> <set> <string> <vector>)
endfunction()
