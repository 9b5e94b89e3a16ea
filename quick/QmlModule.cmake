# The QML module Kelvo.Eingabemaske: the library KelvoEingabemaskeQuick with the types, and its
# plugin, which QML loads on `import Kelvo.Eingabemaske`. In the build tree the module lies under
# build/<preset>/qml, the import path of the tests and the demo.
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

set(quick_sources
    KelvoEingabemaskeQuick.cpp KelvoEingabemaskeQuick.h
    Flicken.cpp Flicken.h
    QuickAccessible.cpp QuickAccessible.h
    QuickHost.cpp QuickHost.h
    QuickTypen.h
    QmlDienste.cpp QmlDienste.h
    QmlWertFeld.cpp QmlWertFeld.h
    QuickMessageBox.cpp QuickMessageBox.h)
file(RELATIVE_PATH quick_lib_to_pictures ${CMAKE_INSTALL_FULL_LIBDIR}
    ${CMAKE_INSTALL_FULL_DATADIR}/KelvoEingabemaske)
set(quick_definitions
    KELVO_LIB_TO_PICTURES="${quick_lib_to_pictures}"
    KELVO_SOURCE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")

qt_add_library(KelvoEingabemaskeQuick SHARED)
set_target_properties(KelvoEingabemaskeQuick PROPERTIES AUTOMOC ON)
set_source_files_properties(Meldung.qml PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
qt_add_qml_module(KelvoEingabemaskeQuick
    URI Kelvo.Eingabemaske
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    PLUGIN_TARGET KelvoEingabemaskeQuickPlugin
    SOURCES ${quick_sources}
    QML_FILES Meldung.qml)

add_library(KelvoEingabemaske::Quick ALIAS KelvoEingabemaskeQuick)
set_target_properties(KelvoEingabemaskeQuick PROPERTIES
    EXPORT_NAME Quick
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    INSTALL_RPATH "$ORIGIN")
target_compile_definitions(KelvoEingabemaskeQuick PRIVATE ${quick_definitions})
target_sources(KelvoEingabemaskeQuick PUBLIC FILE_SET HEADERS BASE_DIRS ${CMAKE_CURRENT_SOURCE_DIR}
    FILES KelvoEingabemaskeQuick.h QmlDienste.h QmlWertFeld.h)
target_include_directories(KelvoEingabemaskeQuick PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/KelvoEingabemaske>)
target_link_libraries(KelvoEingabemaskeQuick
    PUBLIC KelvoEingabemaske KelvoEingabemaskeObjektFeld Qt6::Quick Qt6::Qml
    PRIVATE KelvoEingabemaskeDienste KelvoEingabemaskePainted)
kelvo_warnings(KelvoEingabemaskeQuick)

# The item on the static libraries, without the QML module, for tests that reach the core the
# keypad stands on (the conformance suite) in the same copy of it.
if(BUILD_TESTING)
    add_library(KelvoEingabemaskeQuickStatic STATIC ${quick_sources})
    set_target_properties(KelvoEingabemaskeQuickStatic PROPERTIES AUTOMOC ON)
    target_compile_definitions(KelvoEingabemaskeQuickStatic PRIVATE ${quick_definitions})
    target_include_directories(KelvoEingabemaskeQuickStatic PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(KelvoEingabemaskeQuickStatic PUBLIC
        KelvoEingabemaskeObjektFeldStatic KelvoEingabemaskeDiensteStatic
        KelvoEingabemaskePaintedStatic Qt6::Quick Qt6::Qml)
    kelvo_warnings(KelvoEingabemaskeQuickStatic)
endif()
