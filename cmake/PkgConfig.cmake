# pkg-config files, one per library. They name the prefix relative to themselves, so that an
# installation moved or made with `cmake --install --prefix` stays usable.
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
    set(pc_libdir ${CMAKE_INSTALL_LIBDIR})
else()
    set(pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()

function(kelvo_pkg_config file library name description requires cflags)
    set(pc_library ${library})
    set(pc_name ${name})
    set(pc_description ${description})
    set(pc_requires ${requires})
    set(pc_cflags ${cflags})
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pkg-config.pc.in
        ${PROJECT_BINARY_DIR}/pkgconfig/${file}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${file}.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
endfunction()

kelvo_pkg_config(kelvo-eingabemaske KelvoEingabemaske "KelvoEingabemaske"
    "On-screen numeric keypad for machine operator touch screens (C++20)" "" "")
kelvo_pkg_config(kelvo-eingabemaske-headless KelvoEingabemaskeHeadless
    "KelvoEingabemaske Headless" "The keypad's in-memory back end, for tests and hosts without a display"
    "kelvo-eingabemaske = ${PROJECT_VERSION}" "")
kelvo_pkg_config(kelvo-eingabemaske-dienste KelvoEingabemaskeDienste
    "KelvoEingabemaske Dienste" "Ready host services of the keypad: pictures, parameters, error log"
    "kelvo-eingabemaske = ${PROJECT_VERSION}" "")
kelvo_pkg_config(kelvo-eingabemaske-painted-model KelvoEingabemaskePaintedModel
    "KelvoEingabemaske PaintedModel" "The keypad's painted model on a canvas of any toolkit"
    "kelvo-eingabemaske = ${PROJECT_VERSION}" "")
# Qt is built to be used from position-independent code only; its own pkg-config files leave that
# to the user, who would first meet it as an #error in a Qt header.
if(TARGET KelvoEingabemaskePainted)
    set(painted_requires "kelvo-eingabemaske-painted-model = ${PROJECT_VERSION}")
    string(APPEND painted_requires ", kelvo-eingabemaske-objektfeld = ${PROJECT_VERSION}, Qt6Gui")
    kelvo_pkg_config(kelvo-eingabemaske-painted KelvoEingabemaskePainted
        "KelvoEingabemaske Painted" "The keypad painted for any Qt 6 host item, on Qt GUI alone"
        "${painted_requires}" " -fPIC")
endif()
if(TARGET KelvoEingabemaskeQt)
    set(qt_requires "kelvo-eingabemaske-painted = ${PROJECT_VERSION}")
    string(APPEND qt_requires ", kelvo-eingabemaske-dienste = ${PROJECT_VERSION}, Qt6Widgets")
    kelvo_pkg_config(kelvo-eingabemaske-qt KelvoEingabemaskeQt "KelvoEingabemaske Qt"
        "The keypad as a Qt 6 Widgets widget, with ready host services" "${qt_requires}" " -fPIC")
endif()
if(TARGET KelvoEingabemaskeModbus)
    kelvo_pkg_config(kelvo-eingabemaske-modbus KelvoEingabemaskeModbus "KelvoEingabemaske Modbus"
        "Bound fields of the keypad on a controller's Modbus TCP holding registers"
        "kelvo-eingabemaske = ${PROJECT_VERSION}, Qt6Network" " -fPIC")
endif()
if(TARGET KelvoEingabemaskeObjektFeld)
    kelvo_pkg_config(kelvo-eingabemaske-objektfeld KelvoEingabemaskeObjektFeld
        "KelvoEingabemaske ObjektFeld"
        "What the keypad's Qt hosts share: any QObject as the bound field, the locale, the colours"
        "kelvo-eingabemaske = ${PROJECT_VERSION}, Qt6Gui" " -fPIC")
endif()
if(TARGET KelvoEingabemaskeQuick)
    kelvo_pkg_config(kelvo-eingabemaske-quick KelvoEingabemaskeQuick "KelvoEingabemaske Quick"
        "The keypad as a Qt Quick item, in the QML module Kelvo.Eingabemaske"
        "kelvo-eingabemaske-objektfeld = ${PROJECT_VERSION}, Qt6Quick, Qt6Qml" " -fPIC")
endif()
