# The README's embedding example as a program of its own: the first ```cpp block under the
# heading "## Embed the keypad in a Qt application".
include(${PROJECT_SOURCE_DIR}/cmake/ReadmeBlock.cmake)
set(example ${CMAKE_CURRENT_BINARY_DIR}/embed-example.cpp)
kelvo_readme_block("## Embed the keypad in a Qt application" cpp ${example})

add_executable(kelvo-embed-example ${example})
set_target_properties(kelvo-embed-example PROPERTIES AUTOMOC ON)
target_link_libraries(kelvo-embed-example PRIVATE KelvoEingabemaskeQt)
kelvo_warnings(kelvo-embed-example)
# The host names its pictures directory; here it is the tree's own, so the program runs from any
# folder, as an installed host's does with KelvoEingabemaske_PICTURES_DIR.
target_compile_definitions(kelvo-embed-example PRIVATE
    KELVO_PICTURES_DIR="${PROJECT_SOURCE_DIR}/assets")
