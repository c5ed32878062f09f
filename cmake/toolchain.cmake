# Language, warnings, sanitizers, and the tools that keep builds quick.
option(ZANDREL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ZANDREL_WERROR "Treat warnings as errors" OFF)
option(ZANDREL_SHARED "Link the tests and the driver to one shared library of the game" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Optimised as far as a debugger can still follow: the tests run in half the time that they take unoptimised, and a file
# compiles as quickly.
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Wl,--gc-sections")

# Battle arithmetic must round exactly as written, so no fused multiply-add.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 reports these for correct uses of std::string and std::optional when it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
if(ZANDREL_WERROR)
  add_compile_options(-Werror)
endif()
if(ZANDREL_SHARED)
  # Also in the programs, so that they can reuse the libraries' precompiled headers.
  add_compile_options(-fPIC)
endif()
if(ZANDREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

# Paths are hashed relative to the checkout, so that checkouts in different folders share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
