include(GNUInstallDirs)

# A library of the project is compiled once, position independent, with every symbol hidden but
# what carries KELVO_EXPORT. Its objects make two libraries: the versioned shared one that hosts
# link and that is installed, and a static one for the tests, which reach the internals.
#
#   kelvo_library(<name> EXPORT_NAME <name in the package> INCLUDE_DIR <dir of the sources>
#                 SOURCES <files> HEADERS <public headers, relative to INCLUDE_DIR>
#                 [KELVO <libraries of the project it stands on>] [OTHERS <other libraries>])
#
# <name> is the shared library and KelvoEingabemaske::<EXPORT_NAME> its alias; <name>Static the
# static one, which links the static forms of the KELVO libraries; <name>Objects the objects.
function(kelvo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORT_NAME;INCLUDE_DIR" "SOURCES;HEADERS;KELVO;OTHERS")

    set(static_kelvo "")
    foreach(lib IN LISTS arg_KELVO)
        list(APPEND static_kelvo ${lib}Static)
    endforeach()

    add_library(${name}Objects OBJECT ${arg_SOURCES})
    set_target_properties(${name}Objects PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(${name}Objects PUBLIC ${static_kelvo} ${arg_OTHERS})
    kelvo_warnings(${name}Objects)

    # WebAssembly has no shared libraries: there the library is a static one as well.
    get_property(shared GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS)
    if(shared)
        add_library(${name} SHARED $<TARGET_OBJECTS:${name}Objects>)
    else()
        add_library(${name} STATIC $<TARGET_OBJECTS:${name}Objects>)
    endif()
    add_library(KelvoEingabemaske::${arg_EXPORT_NAME} ALIAS ${name})
    set_target_properties(${name} PROPERTIES
        EXPORT_NAME ${arg_EXPORT_NAME}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        # An installed library finds the ones it stands on beside it, in whatever prefix.
        INSTALL_RPATH "$ORIGIN")
    target_sources(${name} PUBLIC FILE_SET HEADERS BASE_DIRS ${arg_INCLUDE_DIR}
        FILES ${arg_HEADERS})
    # The installed headers' directory, also for users whose CMake predates file sets.
    target_include_directories(${name} PUBLIC
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/KelvoEingabemaske>)
    target_link_libraries(${name} PUBLIC ${arg_KELVO} ${arg_OTHERS})

    add_library(${name}Static STATIC $<TARGET_OBJECTS:${name}Objects>)
    target_link_libraries(${name}Static PUBLIC ${static_kelvo} ${arg_OTHERS})

    foreach(lib ${name}Objects ${name}Static)
        target_include_directories(${lib} PUBLIC ${arg_INCLUDE_DIR})
    endforeach()
    foreach(lib ${name}Objects ${name} ${name}Static)
        target_compile_features(${lib} PUBLIC cxx_std_20)
    endforeach()
endfunction()
