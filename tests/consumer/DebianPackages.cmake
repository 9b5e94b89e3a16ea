# Makes the Debian packages of the build BUILD with CPACK, has lintian check them (any error
# fails), and unpacks them into ROOT afresh, as dpkg would install them there.
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

file(REMOVE_RECURSE ${BUILD}/packages ${ROOT})
run(${CPACK} -G DEB WORKING_DIRECTORY ${BUILD})
file(GLOB debs ${BUILD}/packages/*.deb)
list(LENGTH debs count)
if(count LESS 3)
    message(FATAL_ERROR "cpack made ${count} packages in ${BUILD}/packages: ${debs}")
endif()

execute_process(COMMAND lintian --tag-display-limit 0 ${debs}
    OUTPUT_VARIABLE report ERROR_VARIABLE lintian_errors)
message(STATUS "lintian:\n${report}")
if(report MATCHES "(^|\n)E: ")
    message(FATAL_ERROR "lintian reports errors in the packages")
endif()

foreach(deb IN LISTS debs)
    run(dpkg-deb -x ${deb} ${ROOT})
endforeach()
