# What the toolchain files for the ARM panels share: Debian's cross compiler for
# KELVO_TARGET_TRIPLE, a sysroot of Debian's packages for KELVO_TARGET_ARCH made by tools/sysroot
# (or the one KELVO_SYSROOT names), the host's own Qt tools (moc, rcc, qmlcachegen), and
# qemu-user as the emulator that runs the built programs and tests, with no binfmt needed.
set(CMAKE_SYSTEM_NAME Linux)

get_filename_component(kelvo_source "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(DEFINED ENV{KELVO_SYSROOT})
    set(kelvo_sysroot "$ENV{KELVO_SYSROOT}")
else()
    # Made or checked once per configuration: the try-compiles read this file again.
    if(NOT CMAKE_SYSROOT)
        execute_process(COMMAND "${kelvo_source}/tools/sysroot" ${KELVO_TARGET_ARCH}
            OUTPUT_VARIABLE kelvo_sysroot OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE kelvo_sysroot_result)
        if(NOT kelvo_sysroot_result EQUAL 0)
            message(FATAL_ERROR "tools/sysroot ${KELVO_TARGET_ARCH} failed")
        endif()
    else()
        set(kelvo_sysroot "${CMAKE_SYSROOT}")
    endif()
endif()
set(CMAKE_SYSROOT "${kelvo_sysroot}")
# For what runs the build's programs from outside it, such as bench/measure.
set(KELVO_SYSROOT_DIR "${kelvo_sysroot}" CACHE INTERNAL "The sysroot this build stands on")
# Handed on to the try-compiles, which read this file again in a folder of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CMAKE_SYSROOT)

set(CMAKE_C_COMPILER ${KELVO_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${KELVO_TARGET_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${KELVO_TARGET_TRIPLE})

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's code generators run on the build machine; Debian's host Qt is the same release.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

set(ENV{PKG_CONFIG_SYSROOT_DIR} "${kelvo_sysroot}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${kelvo_sysroot}/usr/lib/${KELVO_TARGET_TRIPLE}/pkgconfig:${kelvo_sysroot}/usr/share/pkgconfig")

# qemu with the sysroot, see tools/qemu-run.
set(CMAKE_CROSSCOMPILING_EMULATOR ${kelvo_source}/tools/qemu-run ${KELVO_QEMU} ${kelvo_sysroot}
    ${KELVO_TARGET_TRIPLE})
