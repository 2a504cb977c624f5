# Every library here comes from a package in tools/packages.txt.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_library(BOX2D_LIBRARY box2d REQUIRED)
pkg_check_modules(libraries REQUIRED IMPORTED_TARGET
    sdl2 librsvg-2.0 pangocairo fontconfig openal pugixml libcurl sqlite3 libcrypto libssl zlib)

# Only the platform layer sees these headers.
add_library(platform_dependencies INTERFACE)
target_link_libraries(platform_dependencies INTERFACE PkgConfig::libraries ${BOX2D_LIBRARY})
