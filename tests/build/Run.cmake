# One test of the build, run by ctest as a script, in a build directory BINARY of its own.
# STEP=subproject configures the project SUBPROJECT, which adds the tree SOURCE, with the widget
# alone and GoogleTest hidden; builds it and runs its tests, and checks that no compile command
# made warnings errors. STEP=configure configures the tree SOURCE with the options in OPTIONS
# ("|"-separated) and prints what CMake said; the test's expression judges it.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

file(REMOVE_RECURSE ${BINARY})
set(configure_command ${CMAKE_COMMAND} -B ${BINARY} -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
    "-DCMAKE_SHARED_LINKER_FLAGS=${LINKER_FLAGS}" "-DCMAKE_MODULE_LINKER_FLAGS=${LINKER_FLAGS}")
# A cross build's tests build for its target, with its toolchain file TOOLCHAIN.
if(TOOLCHAIN)
    list(APPEND configure_command -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()

if(STEP STREQUAL "configure")
    string(REPLACE "|" ";" options "${OPTIONS}")
    execute_process(COMMAND ${configure_command} -S ${SOURCE} -DBUILD_TESTING=OFF ${options}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message("${out}${err}")
    message("configure exit ${result}")
    return()
endif()

if(NOT STEP STREQUAL "subproject")
    message(FATAL_ERROR "unknown step \"${STEP}\"")
endif()
run(${configure_command} -S ${SUBPROJECT} -DKELVO_SOURCE=${SOURCE} -DKELVO_FRONTENDS=widgets
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
file(READ ${BINARY}/compile_commands.json commands)
if(commands MATCHES "-Werror")
    message(FATAL_ERROR "a compile command of the tree as a part of another project has -Werror")
endif()
run(${CMAKE_COMMAND} --build ${BINARY} --parallel 4)
run(${CTEST} --test-dir ${BINARY} --output-on-failure)
