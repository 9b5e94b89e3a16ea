# The Qt front end's tests run on Wayland as well as offscreen. kelvo_wayland_test runs a test
# program once more, as a whole, as a client of a headless weston that a ctest fixture starts
# before the first such test and stops after the last (label "wayland"). A weston that cannot
# start fails its fixture test, and the tests that need it do not run: ctest counts them as failed.
set(kelvo_weston ${CMAKE_CURRENT_LIST_DIR}/weston-headless)
set(kelvo_wayland_run ${CMAKE_CURRENT_LIST_DIR}/wayland-run)
set(kelvo_weston_socket kelvo-wayland)
# LeakSanitizer checks the programs in their offscreen runs. On Wayland, Qt's client and Mesa's
# EGL keep objects to the end of the process, some of them in libraries unloaded before the check,
# which no suppression can name; the other sanitizers stay on there.
set(kelvo_wayland_leaks detect_leaks=0)
set(kelvo_weston_dir ${CMAKE_BINARY_DIR}/weston)
# A socket's path has room for 107 bytes; a build tree too deep for it runs weston under /tmp.
string(LENGTH "${kelvo_weston_dir}/${kelvo_weston_socket}" kelvo_weston_path_length)
if(kelvo_weston_path_length GREATER 100)
    string(MD5 kelvo_weston_hash "${CMAKE_BINARY_DIR}")
    string(SUBSTRING "${kelvo_weston_hash}" 0 12 kelvo_weston_hash)
    set(kelvo_weston_dir /tmp/kelvo-weston-${kelvo_weston_hash})
endif()

add_test(NAME wayland_run_retries_only_the_race COMMAND ${CMAKE_CURRENT_LIST_DIR}/wayland-run-test)

# kelvo_wayland_test(NAME name COMMAND program [args...] [LOCALE locale] [ENVIRONMENT var=value...])
# registers name.wayland.
function(kelvo_wayland_test)
    cmake_parse_arguments(PARSE_ARGV 0 wayland "" "NAME;LOCALE" "COMMAND;ENVIRONMENT")
    if(NOT wayland_LOCALE)
        set(wayland_LOCALE C.UTF-8)
    endif()
    # Under qemu the races of Qt 6.4's Wayland client below stop being rare: a program that is
    # sound offscreen died there of them, at random. The programs run offscreen under emulation,
    # and on Wayland in the native suites.
    if(CMAKE_CROSSCOMPILING)
        kelvo_test_unless_emulated(NAME ${wayland_NAME}.wayland
            REASON "Qt 6.4's Wayland client races under qemu's timing; this program runs offscreen here and on Wayland natively"
            COMMAND ${wayland_COMMAND})
        set_tests_properties(${wayland_NAME}.wayland PROPERTIES LABELS wayland)
        return()
    endif()
    get_property(fixture_made GLOBAL PROPERTY kelvo_weston_fixture)
    if(NOT fixture_made)
        add_test(NAME wayland.weston_start
            COMMAND ${kelvo_weston} start ${kelvo_weston_dir} ${kelvo_weston_socket})
        add_test(NAME wayland.weston_stop COMMAND ${kelvo_weston} stop ${kelvo_weston_dir})
        set_tests_properties(wayland.weston_start PROPERTIES FIXTURES_SETUP weston LABELS wayland)
        set_tests_properties(wayland.weston_stop PROPERTIES FIXTURES_CLEANUP weston LABELS wayland)
        set_property(GLOBAL PROPERTY kelvo_weston_fixture TRUE)
    endif()
    # Qt 6.4's Wayland client destroys a window's frame callback on its frame-event thread
    # without the lock its main thread takes to destroy the same callback when the window goes.
    # When the two meet, the program dies in libwayland ("wl_proxy_unref: Assertion"). The race
    # needs a thread stopped between two instructions: these runs have the machine to themselves,
    # where that is rare, and wayland-run runs a program that died of exactly that once more.
    list(GET wayland_COMMAND 0 program)
    if(TARGET ${program})
        list(REMOVE_AT wayland_COMMAND 0)
        list(PREPEND wayland_COMMAND ${kelvo_on_target} $<TARGET_FILE:${program}>)
    endif()
    add_test(NAME ${wayland_NAME}.wayland COMMAND ${kelvo_wayland_run} ${wayland_COMMAND})
    set_tests_properties(${wayland_NAME}.wayland PROPERTIES
        FIXTURES_REQUIRED weston
        LABELS wayland
        RUN_SERIAL TRUE
        ENVIRONMENT "QT_QPA_PLATFORM=wayland;WAYLAND_DISPLAY=${kelvo_weston_socket};XDG_RUNTIME_DIR=${kelvo_weston_dir};LC_ALL=${wayland_LOCALE};LSAN_OPTIONS=${kelvo_wayland_leaks};${wayland_ENVIRONMENT}")
endfunction()
