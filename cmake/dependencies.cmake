# Third-party libraries, grouped by the layer that may use them. scripts/setup installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED CONFIG)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz icu-uc libthai libcurl libpng pugixml fmt)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)

add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE PkgConfig::EngineLibraries Boost::headers OpenSSL::SSL Threads::Threads)

add_library(game_dependencies INTERFACE)
target_link_libraries(game_dependencies INTERFACE Boost::json OpenSSL::Crypto PkgConfig::Fmt)

add_library(devserver_dependencies INTERFACE)
target_link_libraries(devserver_dependencies INTERFACE PkgConfig::SQLite)
