# client_library(NAME DIRS dir... [EXCLUDE dir...] DEPS target...)
# Builds a library from every .cpp under the given folders, less those under the excluded ones,
# except *_test.cpp, and (when tests are on) a test program NAME_tests from the *_test.cpp files
# beside them.
function(client_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS;TEST_DEPS" ${ARGN})
  set(sources)
  set(tests)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    foreach(excluded IN LISTS ARG_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    endforeach()
    foreach(f IN LISTS found)
      if(f MATCHES "_test\\.cpp$")
        list(APPEND tests ${f})
      else()
        list(APPEND sources ${f})
      endif()
    endforeach()
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE client_options)
  if(CLIENT_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gmock GTest::gtest_main client_options)
    # Test sources compile eight to a unit, so their headers and the test framework's templates are
    # compiled once a unit, and at -O1: together a quarter of the time. A test file's own names share
    # the unit with its neighbours': give helpers names of their own, or fold them into a support header.
    set_target_properties(${name}_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(${name}_tests PRIVATE $<$<CONFIG:RelWithAsserts>:-O1>)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "CLIENT_TESTDATA=${PROJECT_SOURCE_DIR}/src")
  endif()
endfunction()
