# The installed tree as a user meets it: ctest installs this build into a prefix of its own, then
# configures, builds and runs tests/consumer against that prefix alone, once finding the library
# through its CMake package and once through pkg-config. A header, target or file missing from
# the installation fails here. The consumer is built as this build is, sanitizers included.
set(consumer_dir ${PROJECT_BINARY_DIR}/consumer)
set(consumer_prefix ${consumer_dir}/prefix)
set(consumer_script ${CMAKE_CURRENT_LIST_DIR}/Run.cmake)

add_test(NAME consumer_install COMMAND ${CMAKE_COMMAND}
    -DSTEP=install -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${consumer_prefix}
    -P ${consumer_script})
set_tests_properties(consumer_install PROPERTIES FIXTURES_SETUP kelvo_installed LABELS consumer)

add_test(NAME consumer_programs COMMAND ${CMAKE_COMMAND}
    -DSTEP=programs -DPREFIX=${consumer_prefix} -DBINDIR=${CMAKE_INSTALL_BINDIR}
    -DSIM=$<TARGET_EXISTS:eingabemaske-sim> -DDEMO=$<TARGET_EXISTS:kelvo-demo>
    "-DEMULATOR=${kelvo_on_target}"
    -P ${consumer_script})
set_tests_properties(consumer_programs PROPERTIES
    FIXTURES_REQUIRED kelvo_installed LABELS consumer ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

include(${PROJECT_SOURCE_DIR}/cmake/ReadmeBlock.cmake)

# pkg-config puts one sysroot before every path it prints, and an installation outside the
# sysroot has no place in that: a cross build finds it through its CMake package only.
set(pkg_config_on_target "pkg-config puts the sysroot before the installation's paths as well")

# The README's pkg-config line, run as it stands on its embedding example, with the prefix the
# README calls /opt/kelvo and the build's own compiler and flags.
if(TARGET KelvoEingabemaskeQt)
    set(pkg_config_line ${consumer_dir}/pkg-config-line)
    kelvo_readme_block("## Use it in your project" sh ${pkg_config_line}/source/build.sh)
    kelvo_readme_block("## Embed the keypad in a Qt application" cpp
        ${pkg_config_line}/source/hmi.cpp)
    kelvo_test_unless_emulated(NAME consumer_readme_pkg_config_line_builds_the_embedding_example
        REASON "the README's lines use pkg-config, and ${pkg_config_on_target}"
        COMMAND ${CMAKE_COMMAND} -DSTEP=pkg-config-line -DPREFIX=${consumer_prefix}
        -DSOURCE=${pkg_config_line}/source -DBINARY=${pkg_config_line}/build
        -DCOMPILER=${CMAKE_CXX_COMPILER}
        "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DLINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
        -P ${consumer_script})
    set_tests_properties(consumer_readme_pkg_config_line_builds_the_embedding_example PROPERTIES
        FIXTURES_REQUIRED kelvo_installed LABELS consumer)
endif()

# The README's QML example, its three files as they stand there.
set(qml_example ${consumer_dir}/qml-example)
if(TARGET KelvoEingabemaskeQuick)
    set(qml_heading "## Embed the keypad in a QML application")
    kelvo_readme_block("${qml_heading}" qml ${qml_example}/source/main.qml)
    kelvo_readme_block("${qml_heading}" cpp ${qml_example}/source/main.cpp)
    kelvo_readme_block("${qml_heading}" cmake ${qml_example}/source/CMakeLists.txt)
endif()

# How the consumer project is configured and built; PREFIX and the way of finding it are added.
set(consumer_arguments
    -DLIBDIR=${CMAKE_INSTALL_LIBDIR} -DSOURCE=${CMAKE_CURRENT_LIST_DIR}
    -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
    -DCOMPILER=${CMAKE_CXX_COMPILER} -DBUILD_TYPE=${CMAKE_BUILD_TYPE}
    "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DLINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
    -DQT=$<TARGET_EXISTS:KelvoEingabemaskeQt> -DMODBUS=$<TARGET_EXISTS:KelvoEingabemaskeModbus>
    "-DDEMO_SOURCE=$<$<TARGET_EXISTS:kelvo-demo>:${PROJECT_SOURCE_DIR}/demo>"
    -DQUICK=$<TARGET_EXISTS:KelvoEingabemaskeQuick> -DQML_EXAMPLE=${qml_example}/source
    -DCTEST=${CMAKE_CTEST_COMMAND} -DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE})
foreach(way package pkg-config)
    set(command ${CMAKE_COMMAND} -DSTEP=${way} -DPREFIX=${consumer_prefix}
        -DBINARY=${consumer_dir}/${way} ${consumer_arguments} -P ${consumer_script})
    if(way STREQUAL "pkg-config")
        kelvo_test_unless_emulated(NAME consumer_${way} REASON "${pkg_config_on_target}"
            COMMAND ${command})
    else()
        add_test(NAME consumer_${way} COMMAND ${command})
    endif()
    set_tests_properties(consumer_${way} PROPERTIES
        FIXTURES_REQUIRED kelvo_installed LABELS consumer)
endforeach()

# The build's Debian packages (cmake/DebianPackages.cmake): lintian finds no error in them, and
# on the build machine's own architecture the consumer builds and runs against them alone,
# unpacked into a root of their own.
# A sanitized build's packages would be no one's to install: the other builds make them.
set(debian_root ${consumer_dir}/debian-root)
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    add_test(NAME debian_packages COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
        -DCPACK=${CMAKE_CPACK_COMMAND} -DROOT=${debian_root}
        -P ${CMAKE_CURRENT_LIST_DIR}/DebianPackages.cmake)
    set_tests_properties(debian_packages PROPERTIES FIXTURES_SETUP kelvo_debian LABELS consumer)
endif()
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize" AND NOT CMAKE_CROSSCOMPILING)
    add_test(NAME consumer_debian_packages COMMAND ${CMAKE_COMMAND}
        -DSTEP=package -DPREFIX=${debian_root}/usr -DBINARY=${consumer_dir}/debian
        ${consumer_arguments} -P ${consumer_script})
    # In /usr the system finds the libraries; in a root of their own, as after dpkg --root, the
    # loader is told where they are.
    set_tests_properties(consumer_debian_packages PROPERTIES
        FIXTURES_REQUIRED kelvo_debian LABELS consumer
        ENVIRONMENT "LD_LIBRARY_PATH=${debian_root}/usr/lib")
endif()

# The README's QML example built as the README says, against the installation, and started and
# tapped through from a folder of its own on an X server of its own.
if(TARGET KelvoEingabemaskeQuick)
    add_test(NAME consumer_qml_example_runs_from_another_folder
        COMMAND ${CMAKE_COMMAND}
        -DSTEP=qml-example -DPREFIX=${consumer_prefix}
        -DSOURCE=${qml_example}/source -DBINARY=${qml_example}/build
        -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
        -DCOMPILER=${CMAKE_CXX_COMPILER} -DBUILD_TYPE=${CMAKE_BUILD_TYPE}
        "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DLINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
        -DDRIVER=${CMAKE_CURRENT_LIST_DIR}/RunQmlExample.py -DFOLDER=${qml_example}/run
        -DQML_DIR=${consumer_prefix}/${kelvo_qml_dir}
        -DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE} "-DEMULATOR=${kelvo_on_target}"
        -P ${consumer_script})
    set_tests_properties(consumer_qml_example_runs_from_another_folder PROPERTIES
        FIXTURES_REQUIRED kelvo_installed LABELS consumer
        ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/demo/test/x11-leaks.supp:print_suppressions=0")
endif()

# The Python host, demo/python/heating.py, on Debian's PyQt6 against the installed QML module,
# offscreen. Python is no sanitized program: under the sanitizers their runtime is loaded first,
# and Python's own allocations at exit are not checked for leaks.
if(TARGET KelvoEingabemaskeQuick)
    set(python_environment "QT_QPA_PLATFORM=offscreen"
        "QML_IMPORT_PATH=${consumer_prefix}/${kelvo_qml_dir}" "LC_ALL=C.UTF-8")
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
            OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND python_environment "LD_PRELOAD=${asan_runtime}"
            "ASAN_OPTIONS=detect_leaks=0:halt_on_error=1")
    endif()
    kelvo_test_unless_emulated(NAME consumer_python_host_types_and_hears_a_setpoint
        REASON "the host's Python and PyQt6 are built for the host and cannot load this build's QML module"
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/PythonHost.py ${PROJECT_SOURCE_DIR}/demo/python/heating.py)
    set_tests_properties(consumer_python_host_types_and_hears_a_setpoint PROPERTIES
        FIXTURES_REQUIRED kelvo_installed LABELS consumer ENVIRONMENT "${python_environment}")
endif()

# No installed header names a type of the implementation; the check itself must find one that
# does, and must not count a name in a comment or a text.
set(source_dirs "")
foreach(dir src qt quick modbus)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${dir})
        list(APPEND source_dirs ${PROJECT_SOURCE_DIR}/${dir})
    endif()
endforeach()
string(REPLACE ";" "|" source_dirs "${source_dirs}")
set(names_script ${CMAKE_CURRENT_LIST_DIR}/InternalNames.cmake)
add_test(NAME consumer_names COMMAND ${CMAKE_COMMAND}
    -DINCLUDE_DIR=${consumer_prefix}/${CMAKE_INSTALL_INCLUDEDIR}/KelvoEingabemaske
    -DSOURCE_DIRS=${source_dirs} -P ${names_script})
set_tests_properties(consumer_names PROPERTIES FIXTURES_REQUIRED kelvo_installed LABELS consumer)

set(names_case ${consumer_dir}/names-case)
file(WRITE ${names_case}/source/inner/Geheim.h "struct Geheim {\n    int x;\n};\n")
file(WRITE ${names_case}/source/Offen.h "// Offen, not Geheim.\nclass Offen {};\n")
file(WRITE ${names_case}/named/Offen.h
    "// Offen stands in for Geheim.\nclass Geheim;\nclass Offen {\n    Geheim* g;\n};\n")
file(WRITE ${names_case}/mentioned/Offen.h
    "// Offen stands in for Geheim.\nclass Offen {\n    const char* t = \"Geheim\";\n};\n")
foreach(case named mentioned)
    add_test(NAME consumer_names_check_${case} COMMAND ${CMAKE_COMMAND}
        -DINCLUDE_DIR=${names_case}/${case} -DSOURCE_DIRS=${names_case}/source -P ${names_script})
    set_tests_properties(consumer_names_check_${case} PROPERTIES LABELS consumer)
endforeach()
set_tests_properties(consumer_names_check_named PROPERTIES
    PASS_REGULAR_EXPRESSION "Offen.h names the internal type Geheim")
set_tests_properties(consumer_names_check_mentioned PROPERTIES
    PASS_REGULAR_EXPRESSION "1 installed headers name none of the 1 types of 1 internal headers")
