# The build's options (see the top CMakeLists.txt). The Qt modules are looked for here, once, so
# that a front end named but not buildable stops the configuration before anything is made.

include(GNUInstallDirs)

option(KELVO_WERROR "Warnings are errors" ${PROJECT_IS_TOP_LEVEL})
option(KELVO_FUZZ "Build the libFuzzer harness of the keypad (clang only)" OFF)

# The Qt modules each front end stands on.
set(kelvo_frontend_modules_widgets Widgets)
set(kelvo_frontend_modules_quick Quick Qml)
set(kelvo_known_frontends widgets quick)

# Looked for in this scope, not a function's: Qt's package sets variables the build uses later.
set(kelvo_found_frontends "")
foreach(frontend IN LISTS kelvo_known_frontends)
    find_package(Qt6 6.4 QUIET COMPONENTS ${kelvo_frontend_modules_${frontend}})
    set(found TRUE)
    foreach(module IN LISTS kelvo_frontend_modules_${frontend})
        if(NOT TARGET Qt6::${module})
            set(found FALSE)
        endif()
    endforeach()
    if(found)
        list(APPEND kelvo_found_frontends ${frontend})
    endif()
endforeach()

set(KELVO_FRONTENDS "${kelvo_found_frontends}" CACHE STRING
    "Qt front ends to build: widgets, quick (by default those whose Qt modules are found)")
set_property(CACHE KELVO_FRONTENDS PROPERTY STRINGS "widgets;quick" widgets quick "")
foreach(frontend IN LISTS KELVO_FRONTENDS)
    if(NOT frontend IN_LIST kelvo_known_frontends)
        message(FATAL_ERROR "KELVO_FRONTENDS names \"${frontend}\": the front ends are "
            "widgets and quick")
    endif()
    if(NOT frontend IN_LIST kelvo_found_frontends)
        string(REPLACE ";" " and " modules "${kelvo_frontend_modules_${frontend}}")
        message(FATAL_ERROR "KELVO_FRONTENDS names \"${frontend}\", but Qt 6 ${modules} (6.4 or "
            "newer) is not found. Install it, point CMAKE_PREFIX_PATH at it, or leave "
            "\"${frontend}\" out of KELVO_FRONTENDS.")
    endif()
endforeach()

find_package(Qt6 QUIET COMPONENTS Network)
set(kelvo_network_found FALSE)
if(TARGET Qt6::Network)
    set(kelvo_network_found TRUE)
endif()
option(KELVO_MODBUS "Build the Modbus TCP fields (Qt Network)" ${kelvo_network_found})
if(KELVO_MODBUS AND NOT kelvo_network_found)
    message(FATAL_ERROR "KELVO_MODBUS is ON, but Qt 6 Network is not found. Install it, point "
        "CMAKE_PREFIX_PATH at it, or set KELVO_MODBUS to OFF.")
endif()

string(REPLACE ";" ", " kelvo_frontends_text "${KELVO_FRONTENDS}")
if(NOT KELVO_FRONTENDS)
    set(kelvo_frontends_text "none")
endif()
message(STATUS "KelvoEingabemaske: front ends ${kelvo_frontends_text}; Modbus ${KELVO_MODBUS}; "
    "warnings are errors ${KELVO_WERROR}")
