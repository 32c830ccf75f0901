# Adds every .cpp file of an engine folder to the engine library.
# A placeholder keeps an empty folder valid until its first source lands.
function(engine_sources folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  target_sources(velupage_engine PRIVATE ${sources})
endfunction()

# One test program per tested folder, built from every .cpp file in it.
function(folder_tests name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE velupage_engine GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VPG_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/data"
    VPG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VPG_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
