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
    -P ${consumer_script})
set_tests_properties(consumer_programs PROPERTIES
    FIXTURES_REQUIRED kelvo_installed LABELS consumer ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

foreach(way package pkg-config)
    add_test(NAME consumer_${way} COMMAND ${CMAKE_COMMAND}
        -DSTEP=${way} -DPREFIX=${consumer_prefix} -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
        -DSOURCE=${CMAKE_CURRENT_LIST_DIR} -DBINARY=${consumer_dir}/${way}
        -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
        -DCOMPILER=${CMAKE_CXX_COMPILER} -DBUILD_TYPE=${CMAKE_BUILD_TYPE}
        "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DLINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
        -DQT=$<TARGET_EXISTS:KelvoEingabemaskeQt> -DMODBUS=$<TARGET_EXISTS:KelvoEingabemaskeModbus>
        -DCTEST=${CMAKE_CTEST_COMMAND}
        -P ${consumer_script})
    set_tests_properties(consumer_${way} PROPERTIES
        FIXTURES_REQUIRED kelvo_installed LABELS consumer)
endforeach()
