# The demo's tour against the simulated controller (tools/demo-on-plc): the tour passes, and mbpoll
# reads back from the controller what the tour committed, the setpoint 212.5 as 2125 and the
# spindle speed 3000.
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${ON_PLC} ${DEMO} --tour ${DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the tour on the controller exited with ${rc}")
endif()
foreach(expected "Temperature setpoint \\(register 100\\): 2125"
        "Spindle speed \\(register 102\\): 3000" "Cycle time \\(register 108\\): 452")
    if(NOT "${out}" MATCHES "${expected}")
        message(FATAL_ERROR "mbpoll did not read back \"${expected}\"")
    endif()
endforeach()
