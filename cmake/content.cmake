# The shipped data, beside bin/. The script finds out by itself what changed, in a fraction of a second.
add_custom_target(content ALL
                  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/build-content ${CMAKE_SOURCE_DIR}/content
                          ${CMAKE_BINARY_DIR}/content
                  COMMENT "Building content" VERBATIM)

add_test(NAME content.build COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/content/build_content_test.py)
