find_package(GTest REQUIRED)
enable_testing()

set(whole_game test_support game backend platform)

find_sources(support_sources tests/support)
add_layer(test_support test ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC game backend GTest::gmock)

# The platform's tests link no game code, which proves that the platform needs none.
find_sources(platform_support_sources tests/support/platform)
find_sources(platform_test_sources tests/platform)
add_program(platform_tests test tests/main.cpp ${platform_test_sources} ${platform_support_sources})
target_include_directories(platform_tests PRIVATE tests)
target_link_libraries(platform_tests PRIVATE backend platform GTest::gmock)

find_sources(game_test_sources tests)
list(FILTER game_test_sources EXCLUDE REGEX "^tests/(platform|support)/")
if(NOT BRINEHOLD_DEBUG_TOOLS)
    list(FILTER game_test_sources EXCLUDE REGEX "^tests/debug/|/Debug[A-Za-z]*Journey\\.cpp$")
endif()
add_program(game_tests test ${game_test_sources})
target_link_libraries(game_tests PRIVATE ${whole_game})

find_sources(driver_sources tools/driver)
add_program(drive test ${driver_sources})
target_link_libraries(drive PRIVATE ${whole_game})

find_sources(soak_sources tools/faults)
add_program(soak test ${soak_sources})
target_link_libraries(soak PRIVATE ${whole_game})

add_program(gallery test tools/showcase/main.cpp)
target_link_libraries(gallery PRIVATE ${whole_game})

# The bench measures the game against bare programs, so it alone outside the platform sees the libraries.
find_sources(bench_sources bench)
# Its returning player is played through the opening by the campaign's captain.
file(GLOB captain_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/journeys/campaign/Captain*.cpp)
add_program(benchmarks test ${bench_sources} ${captain_sources})
target_link_libraries(benchmarks PRIVATE ${whole_game} platform_dependencies)

# CTest lists the tests in the build folder, where the flavour, the folder and CMake are written down for it.
file(WRITE ${CMAKE_BINARY_DIR}/TestFlavour.cmake "set(flavour ${BRINEHOLD_FLAVOUR})\n"
    "set(build_folder ${CMAKE_BINARY_DIR})\nset(cmake_program ${CMAKE_COMMAND})\n")
set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/TestFlavour.cmake
    ${PROJECT_SOURCE_DIR}/cmake/ListTests.cmake)
