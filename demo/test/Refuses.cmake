# Runs the demo with a command line it must refuse: it exits with 2 and says SAYS.
# ARGS is a list joined with "|".
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${DEMO} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 2)
    message(FATAL_ERROR "the demo exited with ${rc}, not 2")
endif()
if(NOT "${err}" MATCHES "${SAYS}")
    message(FATAL_ERROR "the refusal does not say \"${SAYS}\"")
endif()
