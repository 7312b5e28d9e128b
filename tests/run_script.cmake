# Plays SCRIPT with `PROGRAM --headless --script` (on the device language LANG, ko unless given)
# and checks that it exits with STATUS.
if(NOT LANG)
  set(LANG ko)
endif()
execute_process(COMMAND "${PROGRAM}" --headless --lang ${LANG} --script "${SCRIPT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "${SCRIPT}: exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
