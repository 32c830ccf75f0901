# Adds every .cpp file of an engine folder to the engine library.
# A placeholder keeps an empty folder valid until its first source lands.
function(engine_sources folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  target_sources(velupage_engine PRIVATE ${sources})
endfunction()

# One test program per tested folder, built from every .cpp file in it and
# linked with the libraries named after the folder (ahead of the test
# framework: a reference of the framework's must not pull engine objects
# into the link a second time).
function(folder_tests name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} velupage_engine GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VPG_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/data"
    VPG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VPG_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Tests that set the processor time of some work against that of a quarter
  # of it run alone: beside the rest of the suite, the load of the moment
  # would decide them.
  set(alone "*GrowsLinearly*:*LinearTime*")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${alone}"
                       PROPERTIES TIMEOUT 300)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${alone}"
                       PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endfunction()
