# Debian packages of the installed tree, by `cpack -G DEB` in a build folder (tools/packages runs
# it for each architecture): the runtime libraries with the pictures, the development files, the
# Designer plugin, the QML module and the programs, one package per install component.
# Included last by cmake/Packaging.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvoeingabemaske)
set(CPACK_PACKAGE_VENDOR "KelvoEingabemaske")
# Whoever builds packages for their panels puts their own address here.
set(KELVO_DEB_MAINTAINER "KelvoEingabemaske developers <packages@example.org>" CACHE STRING
    "The Maintainer of the Debian packages")
set(CPACK_PACKAGE_CONTACT "${KELVO_DEB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "on-screen numeric keypad for machine operator screens")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

# The architecture the build is for, not the one cpack runs on.
set(kelvo_deb_arch_aarch64 arm64)
set(kelvo_deb_arch_arm armhf)
set(kelvo_deb_arch_x86_64 amd64)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${kelvo_deb_arch_${CMAKE_SYSTEM_PROCESSOR}})

# The packages the libraries stand on, named: dpkg-shlibdeps knows only the host's own packages,
# not a sysroot's, and every architecture's packages are to say the same.
set(kelvo_deb_version "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
set(kelvo_deb_qt "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4)")
set(kelvo_deb_base "libc6 (>= 2.36), libstdc++6 (>= 12), libgcc-s1")

set(kelvo_deb_components runtime dev demo)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libkelvoeingabemaske1)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "on-screen numeric keypad (libraries)
 The keypad's libraries: the toolkit-free core, the in-memory back end,
 the ready host services, the Qt Widgets widget, the Qt Quick item and
 the Modbus TCP fields, with the keypad's pictures.")
set(runtime_depends ${kelvo_deb_base})
if(TARGET KelvoEingabemaskeObjektFeld)
    string(APPEND runtime_depends ", ${kelvo_deb_qt}")
endif()
if(TARGET KelvoEingabemaskeQt)
    string(APPEND runtime_depends ", libqt6widgets6 (>= 6.4)")
endif()
if(TARGET KelvoEingabemaskeQuick)
    string(APPEND runtime_depends ", libqt6qml6 (>= 6.4), libqt6quick6 (>= 6.4)")
endif()
if(TARGET KelvoEingabemaskeModbus)
    string(APPEND runtime_depends ", libqt6network6 (>= 6.4)")
endif()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "${runtime_depends}")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libkelvoeingabemaske-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DESCRIPTION "on-screen numeric keypad (development files)
 Headers, the CMake package KelvoEingabemaske and the pkg-config files
 of the keypad's libraries.")
set(dev_depends "libkelvoeingabemaske1 (= ${kelvo_deb_version})")
# The Qt front ends' common code (Qt Gui) and the Modbus fields (Qt Network) build against
# qt6-base-dev.
if(TARGET KelvoEingabemaskeObjektFeld OR TARGET KelvoEingabemaskeModbus)
    string(APPEND dev_depends ", qt6-base-dev (>= 6.4)")
endif()
if(TARGET KelvoEingabemaskeQuick)
    string(APPEND dev_depends ", qt6-declarative-dev (>= 6.4)")
endif()
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${dev_depends}")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME kelvoeingabemaske-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION misc)
set(CPACK_COMPONENT_DEMO_DESCRIPTION "on-screen numeric keypad (demo and simulator)
 kelvo-demo, an operator screen with the keypad on its fields, and
 eingabemaske-sim, which runs the keypad's core on a script without a
 display.")
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS
    "libkelvoeingabemaske1 (= ${kelvo_deb_version}), ${kelvo_deb_base}")

if(TARGET kelvoeingabemaskeplugin)
    list(APPEND kelvo_deb_components designer)
    set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME kelvoeingabemaske-designer-plugin)
    set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
    set(CPACK_COMPONENT_DESIGNER_DESCRIPTION "on-screen numeric keypad (Qt Designer plugin)
 The keypad widget in Qt Designer's widget box.")
    set(CPACK_DEBIAN_DESIGNER_PACKAGE_DEPENDS
        "libkelvoeingabemaske1 (= ${kelvo_deb_version}), ${kelvo_deb_base}, ${kelvo_deb_qt}")
endif()
if(TARGET KelvoEingabemaskeQuickPlugin)
    list(APPEND kelvo_deb_components qml)
    set(CPACK_DEBIAN_QML_PACKAGE_NAME qml6-module-kelvo-eingabemaske)
    set(CPACK_COMPONENT_QML_DESCRIPTION "on-screen numeric keypad (QML module)
 The QML module Kelvo.Eingabemaske: the keypad as a Qt Quick item.")
    set(CPACK_DEBIAN_QML_PACKAGE_DEPENDS
        "libkelvoeingabemaske1 (= ${kelvo_deb_version}), ${kelvo_deb_base}, ${kelvo_deb_qt}, libqt6qml6 (>= 6.4)")
endif()
set(CPACK_COMPONENTS_ALL ${kelvo_deb_components})

# Each package carries its copyright and changelog files; the libraries' package runs ldconfig.
foreach(component IN LISTS kelvo_deb_components)
    string(TOUPPER ${component} upper)
    set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
    set(changelog ${PROJECT_BINARY_DIR}/debian/${package}/changelog.Debian)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${changelog} @ONLY)
    execute_process(COMMAND gzip -9nc ${changelog} OUTPUT_FILE ${changelog}.gz
        COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${changelog}.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)
# Debian's layout in the staging folder: no run paths, the pkg-config files in the
# architecture's folder.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/StagingFixes.cmake)
set(CPACK_KELVO_TRIPLET ${CMAKE_LIBRARY_ARCHITECTURE})
# Qt's headers refuse code that is not position-independent, and Qt's own pkg-config files leave
# that to the user, who would meet it first as an #error; ours say it, which lintian flags.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides-dev
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
    RENAME libkelvoeingabemaske-dev COMPONENT dev)

include(CPack)
