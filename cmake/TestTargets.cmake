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

# Registers the GoogleTest cases of target with CTest, one test each, named prefix.Suite.Case
# (discovered when ctest starts). LONG filter seconds ...: the cases a GoogleTest filter
# selects get a COST of about the seconds they take. ctest starts the costliest tests first,
# and a fresh build has no timings of its own yet, so without it the long ones (scripts played
# through the launcher, minutes of game time) would start wherever their number falls and
# end the run alone, long after the short ones.
function(mendora_discover_tests target prefix)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "LONG")
  set(_common DISCOVERY_MODE PRE_TEST TEST_PREFIX "${prefix}." NO_PRETTY_VALUES)
  list(LENGTH ARG_LONG _n)
  set(_others "")
  set(_i 0)
  while(_i LESS _n)
    math(EXPR _j "${_i} + 1")
    list(GET ARG_LONG ${_i} _filter)
    list(GET ARG_LONG ${_j} _seconds)
    gtest_discover_tests(${target} ${_common} TEST_FILTER "${_filter}"
      TEST_LIST ${target}_long_${_i} PROPERTIES COST ${_seconds})
    string(APPEND _others ":${_filter}")
    math(EXPR _i "${_i} + 2")
  endwhile()
  if(_others STREQUAL "")
    gtest_discover_tests(${target} ${_common})
  else()
    string(SUBSTRING "${_others}" 1 -1 _others)
    gtest_discover_tests(${target} ${_common} TEST_FILTER "-${_others}")
  endif()
endfunction()
