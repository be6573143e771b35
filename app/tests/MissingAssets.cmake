# The launcher on an asset directory that was never built: it stops before the first frame with
# one line naming the directory and saying how to build the assets, and exits non-zero.
#   cmake -DMENDORA=<launcher> -DWORK=<scratch directory> -P MissingAssets.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/assets")
execute_process(COMMAND "${MENDORA}" --headless --seconds 1 --assets "${WORK}/assets"
                        --data "${WORK}/data"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(STRIP "${out}${err}" text)
string(REGEX MATCHALL "\n" breaks "${text}")
list(LENGTH breaks lines)
if(status EQUAL 0)
  message(FATAL_ERROR "exit status 0 on an empty asset directory:\n${text}")
endif()
if(NOT lines EQUAL 0 OR NOT text MATCHES "^mendora: no assets: .*/assets holds no built assets"
   OR NOT text MATCHES "--target mendora_assets")
  message(FATAL_ERROR "expected one line naming the directory and the build, got:\n${text}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "ok: ${text}")
