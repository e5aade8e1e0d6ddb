# One test program for each folder of tests/, the benchmarks and the fuzz targets.

enable_testing()
include(GoogleTest)

qs_library(test_support tests/support tests)
target_include_directories(test_support PUBLIC "${CMAKE_SOURCE_DIR}/tests")
target_compile_definitions(test_support PRIVATE QS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# tests/<folder> becomes <folder>_tests, linked with the layers up to the given one.
function(qs_tests folder layer)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    qs_compile_like(${folder}_tests tests)
    qs_link(${folder}_tests ${layer} test_support ${ARGN} gmock_main gmock gtest)
    if("game" IN_LIST QS_LAYERS_UP_TO_${layer})
        add_dependencies(${folder}_tests content)
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

qs_tests(base platform)
qs_tests(engine platform)
qs_tests(platform platform)
qs_tests(framework framework)
qs_tests(storage storage)
qs_tests(backend local_server)
qs_tests(api local_server)
qs_tests(local_server local_server)
add_dependencies(local_server_tests quellspire-server content)
qs_tests(game game)
qs_tests(app app)
qs_tests(tools app pack_lib playtest_lib)

# Each script is a test. Files that scripts only include end in .steps.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/tests/scripts" tests/scripts/*.play)
foreach(script ${scripts})
    add_test(NAME script.${script} COMMAND playtest run "${CMAKE_SOURCE_DIR}/tests/scripts/${script}")
    set_tests_properties(script.${script} PROPERTIES TIMEOUT 600)
endforeach()

add_test(NAME zoo.enemies COMMAND playtest zoo enemies)

# Every translation keeps the placeholders of its English text, and no language lacks a text.
add_test(NAME texts.translations COMMAND pack texts content --complete kr cn_t jp de ru es pt fr
         WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")

# A developed player has levels to collect in the lobby before the battle, which must not hold back its cards.
add_test(NAME battle.developed_player COMMAND playtest battle --type shield --stage 2 --power par --seed 1)
set_tests_properties(battle.developed_player PROPERTIES PASS_REGULAR_EXPRESSION "\"result\":\"win\"")

# Random play from a new, a developing and a veteran save: no stall, crash or logged error.
foreach(seed 1 3 6)
    add_test(NAME monkey.seed${seed} COMMAND playtest monkey --seed ${seed} --frames 15000)
    set_tests_properties(monkey.seed${seed} PROPERTIES TIMEOUT 600)
endforeach()

# The game killed at random moments starts again with every save that the server acknowledged.
add_test(NAME save.killed COMMAND "${CMAKE_SOURCE_DIR}/tools/kill_test.sh" 5 "${CMAKE_BINARY_DIR}")
set_tests_properties(save.killed PROPERTIES TIMEOUT 600)

# A full disk, on a small one of the test's own. Skipped where no mount namespace can be made.
add_test(NAME save.full_disk COMMAND "${CMAKE_SOURCE_DIR}/tests/scripts/save/full_disk.sh" $<TARGET_FILE:playtest>)
set_tests_properties(save.full_disk PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)

# A new player wins the first three stages of the campaign at the first try, with what the bot claims and upgrades.
add_test(NAME campaign.first_stages COMMAND playtest campaign --until 3 --seed 1)
set_tests_properties(campaign.first_stages PROPERTIES PASS_REGULAR_EXPRESSION "\"battles\":3,\"losses\":0,")
# One who never spends what the stages pay is stopped early: ten tries at one stage and it gives up.
add_test(NAME campaign.no_upgrades COMMAND playtest campaign --no-upgrades yes --until 15 --give-up 10 --seed 1)
set_tests_properties(campaign.no_upgrades PROPERTIES PASS_REGULAR_EXPRESSION "\"normal\":([0-9]|1[0-4]),")

# A steady frame of the swarm asks the heap for nothing. Under a sanitizer nothing is counted.
add_test(NAME bench.swarm_allocations COMMAND playtest bench swarm --seed 1)
set_tests_properties(bench.swarm_allocations PROPERTIES PASS_REGULAR_EXPRESSION "\"steady_allocations\":(0|null)[,}]")

# The heaviest crowd stays within its budget of draw calls: a sprite of the crowd's effects drawn from another atlas
# than the light around it, or a merge rule that lets less through, shows here.
add_test(NAME bench.battle_draw_calls COMMAND playtest bench battle --seed 3 --frames 60)
set_tests_properties(bench.battle_draw_calls PROPERTIES PASS_REGULAR_EXPRESSION "\"draw_calls\":([0-9]|[1-3][0-9]|40)[,}]")

file(GLOB sample_scripts CONFIGURE_DEPENDS tools/samples/scripts/*.play)
foreach(script ${sample_scripts})
    get_filename_component(name "${script}" NAME_WE)
    add_test(NAME samples.${name} COMMAND samples --script "${script}")
endforeach()

file(GLOB benchmark_sources CONFIGURE_DEPENDS tests/benchmarks/*.cpp)
if(benchmark_sources)
    add_executable(benchmarks ${benchmark_sources})
    qs_compile_like(benchmarks plain)
    qs_link(benchmarks app test_support gmock gtest benchmark_main benchmark)
    add_dependencies(benchmarks content)
endif()

# Given files, a libFuzzer program only replays them, which is what the test does. To fuzz, use the "fuzz" preset.
# Where a sanitizer is linked in, an allocation of 64 MiB or more fails the replay: no input of this size may claim that
# much. Without one the limit is not enforced.
file(GLOB fuzz_sources CONFIGURE_DEPENDS tests/fuzz/*_fuzz.cpp)
foreach(source ${fuzz_sources})
    get_filename_component(target "${source}" NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" name ${target})
    add_executable(${target} "${source}")
    qs_compile_like(${target} plain)
    qs_link(${target} local_server)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    file(GLOB corpus CONFIGURE_DEPENDS tests/fuzz/corpus/${name}/*)
    add_test(NAME fuzz.${name} COMMAND ${target} -runs=0 -malloc_limit_mb=64 ${corpus})
endforeach()
