# Plays SCRIPT with `PROGRAM --headless --script` and checks that it exits with STATUS.
execute_process(COMMAND "${PROGRAM}" --headless --script "${SCRIPT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "${SCRIPT}: exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
