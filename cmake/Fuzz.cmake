# The fuzz targets of tests/fuzz; docs/fuzzing.md tells how to run them.

option(CRUMBFALL_FUZZ "Build a libFuzzer program for each fuzz target (clang only)" OFF)
set(fuzz_target_names stage archive table preferences cloud time)
set(fuzz_folder ${PROJECT_SOURCE_DIR}/tests/fuzz)

add_folder(fuzz_targets OBJECT tests/fuzz EXCEPT tests/fuzz/programs)
target_link_libraries(fuzz_targets PRIVATE playtest_library)

if(CRUMBFALL_FUZZ)
    foreach(name IN LISTS fuzz_target_names)
        add_program(fuzz_${name} tests/fuzz/programs/Fuzz.cpp fuzz_targets playtest_library resources)
        target_compile_definitions(fuzz_${name} PRIVATE CRUMBFALL_FUZZ_TARGET="${name}")
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    endforeach()
endif()

# Every build replays the seeds and the findings, so that a fault that fuzzing once found stays mended.
if(BUILD_TESTING)
    add_program(fuzz_replay tests/fuzz/programs/Replay.cpp fuzz_targets playtest_library resources)
    foreach(name IN LISTS fuzz_target_names)
        set(inputs ${fuzz_folder}/corpus/${name})
        if(EXISTS ${fuzz_folder}/findings/${name})
            list(APPEND inputs ${fuzz_folder}/findings/${name})
        endif()
        add_test(NAME fuzz.${name} COMMAND fuzz_replay ${name} ${inputs})
        set_property(TEST fuzz.${name} PROPERTY ENVIRONMENT SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/leaks.supp:print_suppressions=0)
    endforeach()
endif()
