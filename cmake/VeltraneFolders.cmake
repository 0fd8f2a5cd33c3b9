# Sources of a folder: every .cpp below it, except its tests.
function(veltrane_folder_sources out folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER found EXCLUDE REGEX "/tests/")
  list(FILTER found EXCLUDE REGEX "_main\\.cpp$")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The compile options of a test executable's own code.
function(veltrane_test_compile_options target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_UNITY_BUILD)
    # A unity batch includes its test files, so gcc takes a fixture in a file's anonymous namespace for
    # one declared in a header; each file compiled on its own is still checked.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(VELTRANE_FUZZ)
    # The code under test carries every sanitizer and the fuzzers' coverage; the tests' own code only
    # AddressSanitizer, which takes a third off what its assertions cost to compile.
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined,fuzzer-no-link)
  endif()
endfunction()

# One GoogleTest executable for the tests of a folder, registered with CTest.
function(veltrane_folder_tests folder)
  if(NOT VELTRANE_TESTS)
    return()
  endif()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/tests/*.cpp)
  if(NOT found)
    return()
  endif()
  string(REPLACE "/" "_" name "${folder}_tests")
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${ARGN} platform_testsupport test_faces GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${folder}/tests)
  veltrane_test_compile_options(${name})
  veltrane_precompile_test_headers(${name} ${folder})
  add_test(NAME ${folder} COMMAND ${name})
  set_tests_properties(${folder} PROPERTIES ENVIRONMENT "VELTRANE_TEST_DATA=${CMAKE_SOURCE_DIR}/data")
endfunction()

# The application folders as one shared library, with one test executable per folder.
# Their tests link the application's test helpers (testsupport/app).
function(veltrane_app_library target)
  set(all)
  foreach(folder ${ARGN})
    veltrane_folder_sources(src ${folder})
    list(APPEND all ${src})
  endforeach()
  veltrane_shared_library(${target} ${all})
  target_link_libraries(${target} PUBLIC quillon tessagar olmarek platform)
  set(VELTRANE_TESTS_OF_APP ON)
  foreach(folder ${ARGN})
    veltrane_folder_tests(${folder} app_testsupport)
  endforeach()
endfunction()

# A shared library from the given sources (an empty one while a folder has none yet).
function(veltrane_shared_library target)
  set(sources ${ARGN})
  if(NOT sources)
    file(WRITE ${CMAKE_BINARY_DIR}/empty_${target}.cpp "")
    set(sources ${CMAKE_BINARY_DIR}/empty_${target}.cpp)
  endif()
  add_library(${target} SHARED ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  veltrane_precompile_headers(${target})
endfunction()

# Eigen's expressions are unusably slow unoptimised (every coefficient a call): in an unoptimised build
# the libraries that link Eigen compile at -O2 all the same. Test executables that use Eigen only as a
# reference stay unoptimised: they compile in a third of the time and run about a minute longer.
# Called once all targets are defined.
function(veltrane_optimise_eigen_users)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
  endif()
  veltrane_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(type ${target} TYPE)
    if(links AND "Eigen3::Eigen" IN_LIST links AND NOT type STREQUAL "EXECUTABLE")
      target_compile_options(${target} PRIVATE -O2)
    endif()
  endforeach()
endfunction()

# Every target defined in a folder and the folders below it.
function(veltrane_targets_below directory out)
  get_property(found DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    veltrane_targets_below(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
