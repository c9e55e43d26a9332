find_package(GTest REQUIRED)

add_precompiled_headers(test_headers <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

function(add_test_folder target kind folder)
    add_folder(${target} ${kind} ${folder} HEADERS test_headers ${ARGN})
    target_link_libraries(${target} PRIVATE engine GTest::gmock)
endfunction()

add_test_folder(test_support STATIC tests/support)
set_property(SOURCE tests/support/Files.cpp PROPERTY COMPILE_DEFINITIONS CRUMBFALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# add_test_program(<target> <folder> SHARDS <count> LINK <library>... [EXCEPT <sub-folder>...])
# CTest runs the shards side by side, which costs far less than a process for each test.
function(add_test_program target folder)
    cmake_parse_arguments(arg "" SHARDS "LINK;EXCEPT" ${ARGN})
    add_test_folder(${target}_cases OBJECT ${folder} EXCEPT ${arg_EXCEPT})
    add_executable(${target} $<TARGET_OBJECTS:${target}_cases>)
    target_link_libraries(${target} PRIVATE test_support ${arg_LINK} GTest::gmock_main)

    math(EXPR last "${arg_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${target}.${shard} COMMAND ${target})
        set_property(TEST ${target}.${shard} PROPERTY ENVIRONMENT
            GTEST_TOTAL_SHARDS=${arg_SHARDS} GTEST_SHARD_INDEX=${shard} SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            LC_ALL=C.UTF-8
            LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/leaks.supp:print_suppressions=0)
    endforeach()
endfunction()

add_test_program(game_tests tests SHARDS 16 LINK playtest_library resources
    EXCEPT tests/support tests/engine tests/tools/pack tests/fuzz)
add_test_program(engine_tests tests/engine SHARDS 4 LINK engine_backend)
target_link_libraries(engine_tests_cases PRIVATE PkgConfig::Desktop)
add_test_program(pack_tests tests/tools/pack SHARDS 1 LINK pack_library)

# A few minutes of game time of random, impatient play on several seeds, each checking the board whenever it waits.
# Under the sanitizers this is where a fault that only a long, disorderly game reaches shows itself.
set(CRUMBFALL_SOAK_MINUTES 15 CACHE STRING "Minutes of game time that each soak test plays")
foreach(seed RANGE 1 4)
    add_test(NAME playtest.soak.${seed} COMMAND playtest soak --seed ${seed} --minutes ${CRUMBFALL_SOAK_MINUTES})
    set_property(TEST playtest.soak.${seed} PROPERTY ENVIRONMENT SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
    set_property(TEST playtest.soak.${seed} PROPERTY LABELS soak)
endforeach()

# The game killed at random moments of buying and of saving a stage, and started again on what it left; docs/playtest.md
# gives the long run.
add_test(NAME playtest.kills COMMAND playtest kills --count 10)
set_property(TEST playtest.kills PROPERTY ENVIRONMENT SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
set_property(TEST playtest.kills PROPERTY LABELS kills)

# Every stage is won through the game on the seed recorded for it, in slices that CTest runs side by side. When a rule
# or a stage changes, `playtest seeds` records them anew (see docs/stages.md).
set(stage_slice 38)
foreach(slice RANGE 0 7)
    math(EXPR first "${slice} * ${stage_slice} + 1")
    math(EXPR last "${first} + ${stage_slice} - 1")
    if(last GREATER 300)
        set(last 300)
    endif()
    add_test(NAME playtest.stages.${first}-${last}
        COMMAND playtest replay --from ${first} --to ${last} --jobs 1
            --folder ${PROJECT_SOURCE_DIR}/Assets/Data/Stage/A --seeds ${PROJECT_SOURCE_DIR}/Assets/Data/Stage/seeds.txt)
    set_property(TEST playtest.stages.${first}-${last} PROPERTY ENVIRONMENT SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
    set_property(TEST playtest.stages.${first}-${last} PROPERTY LABELS stages)
endforeach()

# The start of the game in a real window on a virtual display, driven by mouse events; skipped without Xvfb or xdotool.
add_test(NAME window.first_move COMMAND ${PROJECT_SOURCE_DIR}/tests/app/window-run.sh $<TARGET_FILE:crumbfall>)
set_tests_properties(window.first_move PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 90)
