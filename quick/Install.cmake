# Installs the Qt Quick front end (component Quick): the library beside the others, and the QML
# module Kelvo.Eingabemaske under the prefix's QML import path, Qt's own when the prefix is /usr.
# Included by cmake/Packaging.cmake, which sets the directories.
set(kelvo_module_dir ${kelvo_qml_dir}/Kelvo/Eingabemaske)
install(TARGETS KelvoEingabemaskeQuick EXPORT KelvoEingabemaskeQuickTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
    FILE_SET HEADERS DESTINATION ${kelvo_include_dir} COMPONENT dev)
install(EXPORT KelvoEingabemaskeQuickTargets NAMESPACE KelvoEingabemaske::
    DESTINATION ${kelvo_package_dir} COMPONENT dev)

# The plugin finds the library it registers the types of, in whatever prefix.
file(RELATIVE_PATH module_to_lib ${CMAKE_INSTALL_PREFIX}/${kelvo_module_dir}
    ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(KelvoEingabemaskeQuickPlugin PROPERTIES
    INSTALL_RPATH "$ORIGIN/${module_to_lib}")
install(TARGETS KelvoEingabemaskeQuickPlugin LIBRARY DESTINATION ${kelvo_module_dir} COMPONENT qml)
set(module_build_dir ${PROJECT_BINARY_DIR}/qml/Kelvo/Eingabemaske)
install(FILES ${module_build_dir}/qmldir ${module_build_dir}/KelvoEingabemaskeQuick.qmltypes
    DESTINATION ${kelvo_module_dir} COMPONENT qml)
