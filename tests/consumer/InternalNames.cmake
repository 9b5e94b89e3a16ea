# No installed header names a type of the implementation. Run as a script: INCLUDE_DIR is the
# installed headers' directory, SOURCE_DIRS ("|"-separated) the source folders whose headers are
# included relative to them. A header of those folders that is not installed is internal; every
# class, struct or enum it defines is an internal type. An installed header may not name one
# outside its comments and string literals, not even in a forward declaration: a host that saw
# the name could come to rely on it.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" source_dirs "${SOURCE_DIRS}")

# The text of a header without its comments, string and character literals.
function(code_of file out)
    file(READ ${file} text)
    string(REGEX REPLACE "\\\\." "" text "${text}")
    string(REGEX REPLACE "\"[^\"\n]*\"" "\"\"" text "${text}")
    string(REGEX REPLACE "'[^'\n]*'" "''" text "${text}")
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The types a header defines: a class, struct or enum name followed by its body or its bases.
# Members defined outside their class (struct A::B {) define nothing new.
set(defines "(class|struct|enum|enum class|enum struct)[ \t\n]+([A-Z_]+_EXPORT[ \t\n]+)?")
string(APPEND defines "([A-Za-z_][A-Za-z0-9_]*)[ \t\n]*(final[ \t\n]*)?(:[^:]|\\{)")
function(types_of file out)
    code_of(${file} code)
    string(REGEX MATCHALL "${defines}" found "${code}")
    set(names "")
    foreach(definition IN LISTS found)
        string(REGEX REPLACE "${defines}" "\\3" name "${definition}")
        list(APPEND names ${name})
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE installed RELATIVE ${INCLUDE_DIR} ${INCLUDE_DIR}/*.h)
if(NOT installed)
    message(FATAL_ERROR "no headers under ${INCLUDE_DIR}")
endif()

set(internal_types "")
set(internal_headers 0)
foreach(dir IN LISTS source_dirs)
    file(GLOB_RECURSE headers RELATIVE ${dir} ${dir}/*.h)
    foreach(header IN LISTS headers)
        if(NOT header IN_LIST installed)
            types_of(${dir}/${header} names)
            list(APPEND internal_types ${names})
            math(EXPR internal_headers "${internal_headers} + 1")
        endif()
    endforeach()
endforeach()
# A name the installed headers define themselves is theirs, whatever else uses it too.
foreach(header IN LISTS installed)
    types_of(${INCLUDE_DIR}/${header} names)
    if(names)
        list(REMOVE_ITEM internal_types ${names})
    endif()
endforeach()
list(REMOVE_DUPLICATES internal_types)

set(faults "")
foreach(header IN LISTS installed)
    code_of(${INCLUDE_DIR}/${header} code)
    foreach(name IN LISTS internal_types)
        if(code MATCHES "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)")
            string(APPEND faults "\n  ${header} names the internal type ${name}")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "installed headers name internal types:${faults}")
endif()
list(LENGTH installed count)
list(LENGTH internal_types types)
message(STATUS "${count} installed headers name none of the ${types} types of ${internal_headers} "
    "internal headers")
