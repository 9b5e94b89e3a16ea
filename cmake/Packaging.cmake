# The installed tree: the libraries with their public headers under include/KelvoEingabemaske, the
# keypad's pictures under share/KelvoEingabemaske, the programs, and what finds the libraries: a
# CMake package and pkg-config files. Included last, when every target is known.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(kelvo_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/KelvoEingabemaske)
set(kelvo_pictures_dir ${CMAKE_INSTALL_DATADIR}/KelvoEingabemaske)
set(kelvo_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/KelvoEingabemaske)
# QML modules go where Qt keeps its own, relative to the prefix.
if(QT6_INSTALL_QML)
    set(kelvo_qml_dir ${QT6_INSTALL_QML})
else()
    set(kelvo_qml_dir ${CMAKE_INSTALL_LIBDIR}/qml)
endif()

# Each library on Qt (the Qt common code, the widget, the Modbus fields) has an export set of its
# own, so that the package asks for a Qt module only when its component is asked for.
install(TARGETS KelvoEingabemaske KelvoEingabemaskeHeadless KelvoEingabemaskeDienste
    KelvoEingabemaskePaintedModel
    EXPORT KelvoEingabemaskeTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
    FILE_SET HEADERS DESTINATION ${kelvo_include_dir} COMPONENT dev)
install(EXPORT KelvoEingabemaskeTargets NAMESPACE KelvoEingabemaske::
    DESTINATION ${kelvo_package_dir} COMPONENT dev)
# What both Qt front ends stand on, on Qt 6 Gui alone (component ObjektFeld: the Qt common code
# and the painted back end), the widget (Qt) and the Modbus fields.
foreach(component ObjektFeld Qt Modbus)
    if(TARGET KelvoEingabemaske${component})
        set(component_targets KelvoEingabemaske${component})
        if(component STREQUAL "ObjektFeld")
            list(APPEND component_targets KelvoEingabemaskePainted)
        endif()
        install(TARGETS ${component_targets} EXPORT KelvoEingabemaske${component}Targets
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
            FILE_SET HEADERS DESTINATION ${kelvo_include_dir} COMPONENT dev)
        install(EXPORT KelvoEingabemaske${component}Targets NAMESPACE KelvoEingabemaske::
            DESTINATION ${kelvo_package_dir} COMPONENT dev)
    endif()
endforeach()

if(TARGET KelvoEingabemaskeQuick)
    include(${PROJECT_SOURCE_DIR}/quick/Install.cmake)
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/Standard DESTINATION ${kelvo_pictures_dir}
    COMPONENT runtime)

# The programs find the libraries relative to themselves, in whatever prefix they were put.
file(RELATIVE_PATH bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
foreach(program eingabemaske-sim kelvo-demo kelvo-demo-quick)
    if(TARGET ${program})
        set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
    endif()
endforeach()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KelvoEingabemaskeConfig.cmake.in
    ${PROJECT_BINARY_DIR}/KelvoEingabemaskeConfig.cmake
    INSTALL_DESTINATION ${kelvo_package_dir}
    PATH_VARS kelvo_include_dir kelvo_pictures_dir kelvo_qml_dir)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KelvoEingabemaskeConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KelvoEingabemaskeConfig.cmake
    ${PROJECT_BINARY_DIR}/KelvoEingabemaskeConfigVersion.cmake
    DESTINATION ${kelvo_package_dir} COMPONENT dev)

include(${CMAKE_CURRENT_LIST_DIR}/PkgConfig.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DebianPackages.cmake)
