# Read by CTest in the build folder. A suite of unit tests runs as one process, since starting the process costs more
# than the tests do. Journeys are long, so each runs on its own: those of every suite whose name holds "Journey", such
# as SeaJourneyBattles, which together would outlast a suite's limit on a busy machine.
set(support ${CMAKE_CURRENT_LIST_DIR}/../tests/support)
# The leak check does not follow the thread-local storage that a loaded library allocates as it runs (the GL driver's):
# it takes the size of such a block from bytes before it that only the C library's allocator writes, and where those
# happen to look right it reads far past the block and crashes at exit. The storage is still found through the thread's
# own, which is read.
set(environment
    ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-16
    LSAN_OPTIONS=suppressions=${support}/library-leaks.txt:print_suppressions=0:intercept_tls_get_addr=0
    UBSAN_OPTIONS=print_stacktrace=1
    TSAN_OPTIONS=suppressions=${support}/thread-races.txt)

# A journey plays the game for minutes, and the sanitizer build runs it several times slower than the dev build.
function(add_filtered_test name program filter timeout)
    add_test(${name} ./${program} --gtest_filter=${filter} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${environment}")
endfunction()

# The sanitizers make the game's code several times slower, and the suites that build whole games or walk every order
# of the story take minutes under them on a busy machine: they get the journeys' limit there.
set(suite_timeout 600)
set(journey_timeout 1800)
if(flavour STREQUAL tsan OR flavour STREQUAL sanitize)
    set(suite_timeout 1800)
    # The port's long journeys take close to half an hour there on a busy machine.
    set(journey_timeout 3600)
endif()

foreach(program game_tests platform_tests)
    # A program that was not built has no tests to list: one test stands in for them and fails, saying what to build.
    if(NOT EXISTS ${build_folder}/${program})
        message(WARNING "${program} is not built, so its tests cannot be listed: ninja -C ${build_folder} ${program} "
            "builds it.")
        add_test(${program}.NotBuilt ${cmake_program} -E echo "${program} is not built: ninja -C ${build_folder}"
            "${program} builds it.")
        set_tests_properties(${program}.NotBuilt PROPERTIES WILL_FAIL TRUE)
        continue()
    endif()
    execute_process(COMMAND ./${program} --gtest_list_tests OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE " +#[^\n]*" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line ${lines})
        if(line MATCHES "^([^ ]+)\\.$")
            set(suite ${CMAKE_MATCH_1})
            if(NOT suite MATCHES "Journey")
                add_filtered_test(${suite} ${program} "${suite}.*" ${suite_timeout})
            endif()
        elseif(suite MATCHES "Journey")
            string(STRIP "${line}" test)
            add_filtered_test(${suite}.${test} ${program} ${suite}.${test} ${journey_timeout})
            # The campaign and the new player's journey are played in legs on one device's folder, each going on
            # from the one listed before it.
            if(suite STREQUAL "CampaignJourney" OR suite STREQUAL "NewPlayerJourney")
                if(DEFINED ${suite}_leg)
                    set_tests_properties(${suite}.${test} PROPERTIES FIXTURES_REQUIRED ${suite}_${${suite}_leg})
                    math(EXPR ${suite}_leg "${${suite}_leg} + 1")
                else()
                    set(${suite}_leg 1)
                endif()
                set_tests_properties(${suite}.${test} PROPERTIES FIXTURES_SETUP ${suite}_${${suite}_leg})
            endif()
        endif()
    endforeach()
endforeach()
