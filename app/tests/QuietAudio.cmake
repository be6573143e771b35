# The title's first sound (about 4 s in) opens the audio device. On a machine without one the
# run says so in one line of its own; the audio library's own error lines stay silent.
#   cmake -DMENDORA=<launcher> -DWORK=<scratch directory> -P QuietAudio.cmake
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${MENDORA}" --headless --seconds 4.5 --size 80x120 --data "${WORK}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the run failed (${status}):\n${text}")
endif()
if(text MATCHES "ALSA lib")
  message(FATAL_ERROR "the audio library's own lines reached the output:\n${text}")
endif()
string(REGEX MATCHALL "no audio device" notices "${text}")
list(LENGTH notices count)
if(count GREATER 1)
  message(FATAL_ERROR "more than one audio notice:\n${text}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "ok (${count} audio notice)")
