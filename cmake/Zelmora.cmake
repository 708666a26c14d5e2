# Helpers shared by every folder's CMakeLists.txt.

# The libraries of src/ from the bottom up. Each engine-layer library uses
# only those before it in ZM_ENGINE_LAYER; the game layer comes after all of
# them, and its libraries may use one another both ways. The include check
# receives both lists.
set(ZM_ENGINE_LAYER vecmath platform core pixels shell engine ui script system)
set(ZM_GAME_LAYER game city firm interior unit view save screens builtins launcher setup app)

# zm_library(NAME [DIRS dir...] [EXCLUDE dir...] [DEPS lib...] [LIBS lib...])
# One static library zm_<NAME> from every source under src/<dir> for each of
# DIRS (default: the folder NAME), less those under src/<dir> of EXCLUDE (a
# sub-folder that is a library of its own). DEPS are our own libraries by name, linked
# as zm_<dep>; LIBS are other link items (system libraries, imported targets).
# A library's place in the order is that of its folder (the first part of its
# first dir): platform_window sits with platform. An engine-layer library may
# depend only on libraries of its own folder or earlier in ZM_ENGINE_LAYER;
# configure stops on anything else, naming both.
function(zm_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS;LIBS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${name})
  endif()
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/src/${dir}/*.c)
    list(APPEND sources ${dir_sources})
  endforeach()
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${dir}/")
  endforeach()
  list(GET ARG_DIRS 0 first_dir)
  string(REGEX REPLACE "/.*" "" folder ${first_dir})
  set_property(GLOBAL PROPERTY ZM_FOLDER_OF_${name} ${folder})
  set_property(GLOBAL APPEND PROPERTY ZM_LIBS zm_${name})
  if(NOT sources)
    # A folder whose classes have not landed yet: headers only.
    add_library(zm_${name} INTERFACE)
    target_include_directories(zm_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    set(scope INTERFACE)
  else()
    add_library(zm_${name} STATIC ${sources})
    target_include_directories(zm_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    set(scope PUBLIC)
  endif()
  list(FIND ZM_ENGINE_LAYER ${folder} index)
  foreach(dep ${ARG_DEPS})
    # A dependency's folder: the one it was declared with, else its name up
    # to the first underscore (platform_audio is part of platform).
    get_property(dep_folder GLOBAL PROPERTY ZM_FOLDER_OF_${dep})
    if(NOT dep_folder)
      string(REGEX REPLACE "_.*" "" dep_folder ${dep})
    endif()
    list(FIND ZM_ENGINE_LAYER ${dep_folder} dep_index)
    if(index GREATER -1)
      if(dep_index EQUAL -1)
        message(FATAL_ERROR "engine-layer library ${name} may not depend on game-layer library ${dep}")
      elseif(dep_index GREATER index)
        message(FATAL_ERROR "engine-layer library ${name} may not depend on ${dep}: "
                            "${dep_folder} comes after ${folder} in ZM_ENGINE_LAYER (${ZM_ENGINE_LAYER})")
      endif()
    endif()
    target_link_libraries(zm_${name} ${scope} zm_${dep})
  endforeach()
  if(ARG_LIBS)
    target_link_libraries(zm_${name} ${scope} ${ARG_LIBS})
  endif()
endfunction()

# zm_tests(folder LIBS ...): called from tests/<folder>/CMakeLists.txt; one
# GoogleTest program of that folder's sources, its cases labelled <folder>.
function(zm_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A sub-folder with a CMakeLists.txt of its own is a test program of its own.
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${own_lists})
    get_filename_component(sub ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${sub}/")
  endforeach()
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

# zm_test_on_x_window(name folder [FILTER pattern]): runs test_<folder> (those
# of its cases that match the GoogleTest filter) on a virtual X server of its
# own with SDL's x11 driver, labelled <folder>; nothing without Xvfb.
function(zm_test_on_x_window name folder)
  cmake_parse_arguments(ARG "" "FILTER" "" ${ARGN})
  find_program(ZM_XVFB Xvfb)
  if(NOT ZM_XVFB)
    return()
  endif()
  set(filter)
  if(ARG_FILTER)
    set(filter --gtest_filter=${ARG_FILTER})
  endif()
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/run-on-xvfb
                   env SDL_VIDEODRIVER=x11 $<TARGET_FILE:test_${folder}> ${filter}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES LABELS ${folder})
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
    target_link_libraries(fuzz_${name} PRIVATE ${libs} zm_writers)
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
    target_link_libraries(bench_${name} PRIVATE ${libs} zm_writers benchmark::benchmark)
    # Each program loads only the shared libraries its own code calls: a
    # benchmark of the core library runs without SDL, GL or OpenAL.
    target_link_options(bench_${name} PRIVATE -Wl,--as-needed)
  endforeach()
endfunction()
