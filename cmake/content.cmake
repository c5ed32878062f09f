# The shipped data, beside bin/. The script finds out by itself what changed, in a fraction of a second. It checks
# and rasterises drawings with the engine's own reader (`zandrel-pictures`, defined with the engine).
add_custom_target(content ALL
                  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/build-content ${CMAKE_SOURCE_DIR}/content
                          ${CMAKE_BINARY_DIR}/content --pictures $<TARGET_FILE:zandrel-pictures>
                  COMMENT "Building content" VERBATIM)
add_dependencies(content zandrel-pictures)

add_test(NAME content.glossary COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/content/glossary_test.py)
add_test(NAME content.build COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/content/build_content_test.py)
set_tests_properties(content.build PROPERTIES ENVIRONMENT "ZANDREL_PICTURES=$<TARGET_FILE:zandrel-pictures>")
