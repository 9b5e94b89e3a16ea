# Runs eingabemaske-sim once and compares its standard output, standard error and exit code with
# what is expected, byte for byte.
#   SIM        the program
#   EMULATOR   what runs it, in a cross build (optional: qemu-user for ARM, Node for WebAssembly)
#   ARGS       its arguments, separated by "|" (optional)
#   INPUT      a file fed to its standard input (optional)
#   OUT        the expected standard output
#   ERR        the expected standard error (optional: none expected)
#   CODE       the expected exit code
#   WORK       a folder for what it printed
if(DEFINED ARGS AND NOT ARGS STREQUAL "")
    string(REPLACE "|" ";" arguments "${ARGS}")
else()
    set(arguments "")
endif()
if(NOT DEFINED INPUT OR INPUT STREQUAL "")
    set(INPUT /dev/null)
endif()
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${EMULATOR} "${SIM}" ${arguments}
    INPUT_FILE "${INPUT}"
    OUTPUT_FILE "${WORK}/stdout"
    ERROR_FILE "${WORK}/stderr"
    RESULT_VARIABLE code)

set(failed FALSE)
function(expect_same expected actual what)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${expected}" "${actual}"
        RESULT_VARIABLE different)
    if(different)
        message("${what} differs from ${expected}:")
        execute_process(COMMAND diff -u "${expected}" "${actual}")
        set(failed TRUE PARENT_SCOPE)
    endif()
endfunction()

expect_same("${OUT}" "${WORK}/stdout" "standard output")
if(DEFINED ERR AND NOT ERR STREQUAL "")
    expect_same("${ERR}" "${WORK}/stderr" "standard error")
else()
    file(SIZE "${WORK}/stderr" error_size)
    if(NOT error_size EQUAL 0)
        file(READ "${WORK}/stderr" error_text)
        message("unexpected standard error:\n${error_text}")
        set(failed TRUE)
    endif()
endif()
if(NOT code STREQUAL "${CODE}")
    message("exit code ${code}, expected ${CODE}")
    set(failed TRUE)
endif()
if(failed)
    message(FATAL_ERROR "transcript differs")
endif()
