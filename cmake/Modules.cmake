# ortalis_module(NAME DEPS...): a static library from every .cpp of src/NAME.
function(ortalis_module name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(ortalis_${name} STATIC ${srcs})
  target_include_directories(ortalis_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(ortalis_${name} PUBLIC ${ARGN})
endfunction()

# ortalis_tests(NAME LIBS...): one test program from every *Test.cpp of tests/NAME, run headless.
function(ortalis_tests name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*Test.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Every test program reports missing drawn parts as failures (see tests/support/TestMain.cpp).
  target_link_libraries(test_${name} PRIVATE ${ARGN} ortalis_platform Qt6::Gui GTest::gtest GTest::gmock)
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${ORTALIS_TEST_ENV}")
endfunction()
