# Helpers shared by every folder's CMakeLists.txt.

set(ZM_ENGINE_LAYER platform core vecmath shell engine ui script)

# zm_library(NAME folder [DEPS lib...] [PUBLIC_LIBS lib...])
# One static library zm_<folder> from every source under src/<folder>.
# An engine-layer library may not depend on a game-layer one.
function(zm_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.c)
  add_library(zm_${folder} STATIC ${sources})
  target_include_directories(zm_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  list(FIND ZM_ENGINE_LAYER ${folder} engine_index)
  foreach(dep ${ARG_DEPS})
    list(FIND ZM_ENGINE_LAYER ${dep} dep_index)
    if(engine_index GREATER -1 AND dep_index EQUAL -1)
      message(FATAL_ERROR "engine library ${folder} may not depend on game library ${dep}")
    endif()
    target_link_libraries(zm_${folder} PUBLIC zm_${dep})
  endforeach()
  if(ARG_LIBS)
    target_link_libraries(zm_${folder} PUBLIC ${ARG_LIBS})
  endif()
endfunction()

# zm_tests(folder LIBS ...): called from tests/<folder>/CMakeLists.txt; one
# GoogleTest program of that folder's sources, its cases labelled <folder>.
function(zm_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${folder} ${sources})
  target_include_directories(test_${folder} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${folder} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(test_${folder}
    PROPERTIES LABELS ${folder}
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# zm_fuzz(name source LIBS ...): a libFuzzer target in fuzz builds; in other
# builds the same entry point runs once over its seed corpus as a test.
function(zm_fuzz name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(fuzz_${name} ${source})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
  if(ZM_FUZZ)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(fuzz_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/FuzzSeedRunner.cpp)
    add_test(NAME fuzz_seeds_${name}
             COMMAND fuzz_${name} ${CMAKE_BINARY_DIR}/fuzz-seeds/${name})
    set_tests_properties(fuzz_seeds_${name} PROPERTIES LABELS fuzz
             FIXTURES_REQUIRED fuzz_seed_corpus)
  endif()
endfunction()

# zm_bench(name source LIBS ...): a Google Benchmark program (not run by CI).
function(zm_bench name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(bench_${name} ${source})
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(bench_${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
