# One step of the consumer test, run by ctest as a script. STEP=install installs the build BUILD
# into PREFIX afresh. STEP=programs starts the installed programs from PREFIX/BINDIR (the sim on an
# empty script when SIM is on, the demo for its usage when DEMO is on), so that each must find
# its libraries in the installation. STEP=package or
# STEP=pkg-config configures the consumer project SOURCE in BINARY against PREFIX in that way,
# builds it and runs its tests.
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

if(STEP STREQUAL "install")
    file(REMOVE_RECURSE ${PREFIX})
    run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})
    return()
endif()

if(STEP STREQUAL "programs")
    if(SIM)
        run(${EMULATOR} ${PREFIX}/${BINDIR}/eingabemaske-sim INPUT_FILE /dev/null)
    endif()
    if(DEMO)
        run(${EMULATOR} ${PREFIX}/${BINDIR}/kelvo-demo --help)
    endif()
    return()
endif()

# STEP=qml-example builds the README's QML example SOURCE in BINARY as the README says, against
# PREFIX, and has DRIVER start it from FOLDER, with QML_DIR on its import path, and tap it
# through. A cross build's example is built with its toolchain file TOOLCHAIN and started through
# EMULATOR.
if(STEP STREQUAL "qml-example")
    file(REMOVE_RECURSE ${BINARY})
    set(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR}
        -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${COMPILER}
        -DCMAKE_BUILD_TYPE=${BUILD_TYPE} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" -DCMAKE_PREFIX_PATH=${PREFIX}
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
    if(TOOLCHAIN)
        list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_FIND_ROOT_PATH=${PREFIX})
    endif()
    run(${configure})
    run(${CMAKE_COMMAND} --build ${BINARY})
    run(${DRIVER} ${BINARY}/heating ${FOLDER} ${QML_DIR} ${EMULATOR})
    return()
endif()

# STEP=pkg-config-line runs the README's shell lines SOURCE/build.sh on SOURCE/hmi.cpp in BINARY,
# with PREFIX for /opt/kelvo and COMPILER with the build's flags for g++, and checks that they
# made the program.
if(STEP STREQUAL "pkg-config-line")
    file(REMOVE_RECURSE ${BINARY})
    file(MAKE_DIRECTORY ${BINARY})
    file(COPY ${SOURCE}/hmi.cpp DESTINATION ${BINARY})
    file(READ ${SOURCE}/build.sh lines)
    string(REPLACE "/opt/kelvo" "${PREFIX}" lines "${lines}")
    string(REGEX REPLACE "(^|\n)g[+][+] " "\\1${COMPILER} ${CXX_FLAGS} ${LINKER_FLAGS} " lines
        "${lines}")
    file(WRITE ${BINARY}/build.sh "set -e\n${lines}")
    run(bash ${BINARY}/build.sh WORKING_DIRECTORY ${BINARY})
    if(NOT EXISTS ${BINARY}/hmi)
        message(FATAL_ERROR "the README's lines made no hmi in ${BINARY}")
    endif()
    return()
endif()

file(REMOVE_RECURSE ${BINARY})
set(configure ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${COMPILER}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" -DKELVO_FIND=${STEP} -DKELVO_QT=${QT}
    -DKELVO_MODBUS=${MODBUS} -DKELVO_QUICK=${QUICK} "-DKELVO_DEMO_SOURCE=${DEMO_SOURCE}"
    -DKELVO_README_QML=${QML_EXAMPLE}/main.qml)
# A cross build's consumer is built for its target, with its toolchain file TOOLCHAIN; the
# installation is searched as one more root beside the sysroot.
if(TOOLCHAIN)
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_FIND_ROOT_PATH=${PREFIX})
endif()
if(STEP STREQUAL "package")
    list(APPEND configure -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
elseif(STEP STREQUAL "pkg-config")
    set(ENV{PKG_CONFIG_PATH} ${PREFIX}/${LIBDIR}/pkgconfig)
else()
    message(FATAL_ERROR "unknown step \"${STEP}\"")
endif()
run(${configure})
run(${CMAKE_COMMAND} --build ${BINARY})
run(${CTEST} --test-dir ${BINARY} --output-on-failure)
