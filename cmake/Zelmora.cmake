# Helpers shared by every folder's CMakeLists.txt.

set(ZM_ENGINE_LAYER platform core vecmath shell engine ui script)

# zm_library(NAME folder [DEPS lib...] [PUBLIC_LIBS lib...])
# One static library zm_<folder> from every source under src/<folder>.
# An engine-layer library may not depend on a game-layer one.
function(zm_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.c)
  set_property(GLOBAL APPEND PROPERTY ZM_LIBS zm_${folder})
  if(NOT sources)
    # A folder whose classes have not landed yet: headers only.
    add_library(zm_${folder} INTERFACE)
    target_include_directories(zm_${folder} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    set(scope INTERFACE)
  else()
    add_library(zm_${folder} STATIC ${sources})
    target_include_directories(zm_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    set(scope PUBLIC)
  endif()
  list(FIND ZM_ENGINE_LAYER ${folder} engine_index)
  foreach(dep ${ARG_DEPS})
    list(FIND ZM_ENGINE_LAYER ${dep} dep_index)
    if(engine_index GREATER -1 AND dep_index EQUAL -1)
      message(FATAL_ERROR "engine library ${folder} may not depend on game library ${dep}")
    endif()
    target_link_libraries(zm_${folder} ${scope} zm_${dep})
  endforeach()
  if(ARG_LIBS)
    target_link_libraries(zm_${folder} ${scope} ${ARG_LIBS})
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

# Every tests/fuzz/<Name>.cpp is a libFuzzer target fuzz_<Name> in fuzz builds;
# in other builds the same entry point runs once over the seeds that datakit
# writes to fuzz-seeds/<Name>, as the ctest fuzz_seeds_<Name>.
function(zm_fuzz_targets dir)
  get_property(libs GLOBAL PROPERTY ZM_LIBS)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "FuzzSeedRunner.cpp$")
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(fuzz_${name} ${source})
    target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(fuzz_${name} PRIVATE ${libs})
    if(ZM_FUZZ)
      target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    else()
      target_sources(fuzz_${name} PRIVATE ${dir}/FuzzSeedRunner.cpp)
      add_test(NAME fuzz_seeds_${name} COMMAND fuzz_${name} ${CMAKE_BINARY_DIR}/fuzz-seeds/${name})
      set_tests_properties(fuzz_seeds_${name} PROPERTIES LABELS fuzz FIXTURES_REQUIRED fuzz_seed_corpus)
    endif()
  endforeach()
endfunction()

# Every bench/<Name>.cpp is a Google Benchmark program bench_<Name> (not run
# by the tests); it prints its figures beside what they compare with.
function(zm_bench_targets dir)
  get_property(libs GLOBAL PROPERTY ZM_LIBS)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(bench_${name} ${source})
    target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(bench_${name} PRIVATE ${libs} benchmark::benchmark)
  endforeach()
endfunction()
