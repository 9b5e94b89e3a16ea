# The QML module Kelvo.Eingabemaske: the library KelvoEingabemaskeQuick with the types, and its
# plugin, which QML loads on `import Kelvo.Eingabemaske`. In the build tree the module lies under
# build/<preset>/qml, the import path of the tests and the demo.
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

qt_add_library(KelvoEingabemaskeQuick SHARED)
set_target_properties(KelvoEingabemaskeQuick PROPERTIES AUTOMOC ON)
set_source_files_properties(Meldung.qml PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
qt_add_qml_module(KelvoEingabemaskeQuick
    URI Kelvo.Eingabemaske
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    PLUGIN_TARGET KelvoEingabemaskeQuickPlugin
    SOURCES
        QmlDienste.cpp QmlDienste.h
        QmlWertFeld.cpp QmlWertFeld.h
        QuickMessageBox.cpp QuickMessageBox.h
    QML_FILES Meldung.qml)

add_library(KelvoEingabemaske::Quick ALIAS KelvoEingabemaskeQuick)
file(RELATIVE_PATH quick_lib_to_pictures ${CMAKE_INSTALL_FULL_LIBDIR}
    ${CMAKE_INSTALL_FULL_DATADIR}/KelvoEingabemaske)
set_target_properties(KelvoEingabemaskeQuick PROPERTIES
    EXPORT_NAME Quick
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    INSTALL_RPATH "$ORIGIN")
target_compile_definitions(KelvoEingabemaskeQuick PRIVATE
    KELVO_LIB_TO_PICTURES="${quick_lib_to_pictures}"
    KELVO_SOURCE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
target_sources(KelvoEingabemaskeQuick PUBLIC FILE_SET HEADERS BASE_DIRS ${CMAKE_CURRENT_SOURCE_DIR}
    FILES QmlDienste.h QmlWertFeld.h)
target_include_directories(KelvoEingabemaskeQuick PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/KelvoEingabemaske>)
target_link_libraries(KelvoEingabemaskeQuick
    PUBLIC KelvoEingabemaske KelvoEingabemaskeObjektFeld Qt6::Quick Qt6::Qml
    PRIVATE KelvoEingabemaskeDienste)
kelvo_warnings(KelvoEingabemaskeQuick)
