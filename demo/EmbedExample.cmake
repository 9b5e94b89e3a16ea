# The README's embedding example is compiled as it stands in README.md, so it cannot rot: the
# first ```cpp block under the heading "## Embed the keypad in a Qt application" becomes a
# program of its own. Editing README.md configures the build again.
set(readme ${PROJECT_SOURCE_DIR}/README.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme})
file(READ ${readme} readme_text)

set(heading "## Embed the keypad in a Qt application")
string(FIND "${readme_text}" "\n${heading}\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "README.md has no section \"${heading}\"")
endif()
string(SUBSTRING "${readme_text}" ${at} -1 section)
# The section ends at the next heading of its level.
string(LENGTH "\n${heading}\n" heading_length)
string(SUBSTRING "${section}" ${heading_length} -1 section)
string(FIND "${section}" "\n## " next)
if(NOT next EQUAL -1)
    string(SUBSTRING "${section}" 0 ${next} section)
endif()
if(NOT section MATCHES "```cpp\n(.*)")
    message(FATAL_ERROR "README.md: no ```cpp block under \"${heading}\"")
endif()
set(code "${CMAKE_MATCH_1}")
string(FIND "${code}" "\n```" end)
if(end EQUAL -1)
    message(FATAL_ERROR "README.md: the ```cpp block under \"${heading}\" is not closed")
endif()
math(EXPR end "${end} + 1")
string(SUBSTRING "${code}" 0 ${end} code)

# Written only when it changed, so a README edit elsewhere rebuilds nothing.
set(example ${CMAKE_CURRENT_BINARY_DIR}/embed-example.cpp)
set(written "")
if(EXISTS ${example})
    file(READ ${example} written)
endif()
if(NOT written STREQUAL code)
    file(WRITE ${example} "${code}")
endif()

add_executable(kelvo-embed-example ${example})
set_target_properties(kelvo-embed-example PROPERTIES AUTOMOC ON)
target_link_libraries(kelvo-embed-example PRIVATE KelvoEingabemaskeQt)
kelvo_warnings(kelvo-embed-example)
# The host names its pictures directory; here it is the tree's own, so the program runs from any
# folder, as an installed host's does with KelvoEingabemaske_PICTURES_DIR.
target_compile_definitions(kelvo-embed-example PRIVATE
    KELVO_PICTURES_DIR="${PROJECT_SOURCE_DIR}/assets")
