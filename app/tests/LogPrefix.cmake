# Every line a run prints carries "mendora: ", the lines of a text of several lines too (the
# title's screen size: "Screen Width  :: 320 " and " Screen Height :: 480"), through the title's
# intro, a tap, the audio start and the screenshot.
#   cmake -DMENDORA=<launcher> -DWORK=<scratch directory> -DALSA_HOOK=ON|OFF -P LogPrefix.cmake
# Without the ALSA hook ALSA's own lines ("ALSA lib ...") come from the library, not the game.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/input.txt" "1.0 down 0 300 20\n1.1 up 0 300 20\n")
execute_process(COMMAND "${MENDORA}" --headless --seconds 4.5 --size 80x120 --data "${WORK}/data"
                        --input "${WORK}/input.txt" --screenshot "${WORK}/shot.png"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the run failed (${status}):\n${text}")
endif()
string(REPLACE ";" "\\;" escaped "${text}")
string(REPLACE "\n" ";" lines "${escaped}")
set(count 0)
set(bare "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT ALSA_HOOK AND line MATCHES "^ALSA lib ")
    continue()
  endif()
  math(EXPR count "${count} + 1")
  if(NOT line MATCHES "^mendora: ")
    string(APPEND bare "${line}\n")
  endif()
endforeach()
if(bare)
  message(FATAL_ERROR "lines without the prefix:\n${bare}--- the whole output:\n${text}")
endif()
foreach(expected "mendora: Screen Width  :: 320 \nmendora:  Screen Height :: 480\n"
                 "mendora:  X : 300.000    Y: 20.000  \n" "mendora: saved ")
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected '${expected}' in:\n${text}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "ok: ${count} lines, each with the prefix")
