# Runs the launcher cannot honour stop before the first frame: one line, carrying the prefix,
# saying what and why, and the exit status (2: the command line, 1: the machine). The game is
# never launched: the data directory the runs share is left without settings.
#   cmake -DMENDORA=<launcher> -DWORK=<scratch directory> -P RefusedRuns.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/a-file" "")
set(data --data "${WORK}/data")
# name | exit status | the line (a regular expression; {see} stands for "; see --help", whose
# semicolon would split the list) | the arguments, separated by '^'
set(cases
  "seconds beyond a day|2|--seconds 1e308 is longer than a run can be \\(at most 86400 seconds, a day\\){see}|--headless^--seconds^1e308"
  "every beyond a day|2|--every 1e300 is longer than a run can be \\(at most 86400 seconds, a day\\){see}|--headless^--frames-dir^${WORK}/frames^--every^1e300"
  "an unknown option|2|unknown option '--fast'{see}|--headless^--fast"
  "a missing value|2|--seconds needs a number of seconds \\(0 or more\\){see}|--headless^--seconds"
  "an unusable data directory|1|cannot use the data directory /proc/nope/: No such file or directory|--headless^--data^/proc/nope"
  "a screenshot that cannot be written|1|cannot save the screenshot /proc/nope/shot.png: No such file or directory|--headless^--seconds^60^--screenshot^/proc/nope/shot.png"
  "a screenshot onto a directory|1|cannot save the screenshot ${WORK}: Is a directory|--headless^--screenshot^${WORK}"
  "frames under a file|1|cannot make ${WORK}/a-file/frames: Not a directory|--headless^--frames-dir^${WORK}/a-file/frames"
  "a missing input script|2|cannot read ${WORK}/no-such-script.txt: No such file or directory|--headless^--input^${WORK}/no-such-script.txt"
  "a directory as input script|2|cannot read ${WORK}: Is a directory|--headless^--input^${WORK}")
set(failures "")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" fields "${c}")
  list(GET fields 0 name)
  list(GET fields 1 want_status)
  list(GET fields 2 want_line)
  list(GET fields 3 args)
  string(REPLACE "{see}" "\\; see --help" want_line "${want_line}")
  string(REPLACE "^" ";" args "${args}")
  # Each case but the data directory's keeps its settings in the shared directory.
  if(NOT args MATCHES "--data")
    list(APPEND args ${data})
  endif()
  execute_process(COMMAND "${MENDORA}" ${args}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(text "${out}${err}")
  if(NOT status EQUAL want_status OR NOT text MATCHES "^mendora: ${want_line}\n$")
    string(APPEND failures "${name}: status ${status} (want ${want_status}), printed:\n${text}\n")
  endif()
endforeach()
file(GLOB settings "${WORK}/data/*")
if(settings)
  string(APPEND failures "a refused run launched the game, it wrote: ${settings}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE "${WORK}")
list(LENGTH cases count)
message(STATUS "ok: ${count} refused runs, one line each")
