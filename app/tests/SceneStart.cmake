# The developer start: --scene NAME begins on a scene of the catalog, an unknown name lists the
# scenes and exits 2, and a scripted "message ChangeLabelSelector" on the character choice
# returns to the title, as the platform's message would.
#   cmake -DMENDORA=<launcher> -DWORK=<scratch directory> -P SceneStart.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${MENDORA}" --headless --scene NoSuchScene
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT "${out}${err}" MATCHES
   "unknown scene 'NoSuchScene'; the scenes are:.* HelloWorld.* Lvel_screen")
  message(FATAL_ERROR "an unknown scene: status ${status}, output:\n${out}${err}")
endif()

file(WRITE "${WORK}/input.txt" "2.0 message ChangeLabelSelector\n")
execute_process(COMMAND "${MENDORA}" --headless --scene Lvel_screen --girl 2 --seconds 3
                        --size 80x120 --input "${WORK}/input.txt" --data "${WORK}/data"
                        --screenshot "${WORK}/shot.png"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scripted run failed (${status}):\n${log}")
endif()
# The choice's set-up ("i5 : 0") comes first, no title before it; the message's handler makes
# the title (its set-up logs "showMore_called") and then says "Tested OK".
string(FIND "${log}" "i5 : 0" choice)
string(FIND "${log}" "Tested OK" handled)
string(FIND "${log}" "showMore_called" title)
if(choice EQUAL -1 OR handled EQUAL -1 OR title EQUAL -1 OR NOT choice LESS title
   OR NOT title LESS handled)
  message(FATAL_ERROR "expected the choice, the message and then the title:\n${log}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "ok")
