# Run by cpack after it installed the packages' files into its staging folder, to give them
# Debian's layout for /usr:
# - every ELF file loses its run path: the programs and plugins find the libraries through
#   $ORIGIN in any prefix, but in /usr the system's own search finds them, and lintian rejects a
#   run path there;
# - the pkg-config files move to the architecture's own folder, as they name its QML folder.
file(GLOB_RECURSE files LIST_DIRECTORIES FALSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        file(RPATH_REMOVE FILE "${file}")
    endif()
endforeach()

file(GLOB pc_dirs LIST_DIRECTORIES TRUE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/lib/pkgconfig")
foreach(pc_dir IN LISTS pc_dirs)
    set(to "${pc_dir}/../${CPACK_KELVO_TRIPLET}/pkgconfig")
    file(MAKE_DIRECTORY "${to}")
    file(GLOB pcs "${pc_dir}/*.pc")
    foreach(pc IN LISTS pcs)
        file(READ "${pc}" text)
        # One folder deeper: the prefix is three folders up now.
        string(REPLACE "prefix=\${pcfiledir}/../.." "prefix=\${pcfiledir}/../../.." text "${text}")
        get_filename_component(name "${pc}" NAME)
        file(WRITE "${to}/${name}" "${text}")
        file(REMOVE "${pc}")
    endforeach()
    file(REMOVE_RECURSE "${pc_dir}")
endforeach()
