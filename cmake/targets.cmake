# Libraries and programs are made from whole folders, so that a new file touches no list.

set(ZANDREL_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span> <stdexcept> <string>
    <string_view> <unordered_map> <utility> <vector>)

# An object library: views and server calls register themselves, and an archive would drop them.
function(zandrel_library name)
  cmake_parse_arguments(arg "" "EXCLUDE" "DIRS;LINKS" ${ARGN})
  list(TRANSFORM arg_DIRS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_DIRS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  if(NOT sources)
    file(CONFIGURE OUTPUT ${name}_empty.cpp CONTENT "")
    set(sources ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  target_precompile_headers(${name} PRIVATE ${ZANDREL_STANDARD_HEADERS})
endfunction()

function(zandrel_program name)
  cmake_parse_arguments(arg "" "MAIN" "OBJECTS" ${ARGN})
  file(GLOB main CONFIGURE_DEPENDS ${arg_MAIN})
  if(NOT main)
    return()
  endif()
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${arg_OBJECTS})
  add_dependencies(${name} content)
  add_dependencies(programs ${name})
endfunction()

# One shared library of object libraries. Twenty test programs that each held the whole sanitized game made a build
# folder of 17 GB; linked to this, they are small, and they link quicker.
function(zandrel_shared_library name)
  cmake_parse_arguments(arg "" "" "OBJECTS" ${ARGN})
  file(CONFIGURE OUTPUT ${name}_library.cpp CONTENT "")
  add_library(${name} SHARED ${CMAKE_BINARY_DIR}/${name}_library.cpp)
  target_link_libraries(${name} PUBLIC ${arg_OBJECTS})
endfunction()
