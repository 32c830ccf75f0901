# The built-in language data: a small host program turns the UTF-8 text files
# under texts/data into the 8-bit tables of the engine when it is built, and
# stops the build at a fault in them.
add_executable(vpg_text_data_generator
  ${CMAKE_SOURCE_DIR}/texts/generator/TextDataGenerator.cpp
  ${CMAKE_SOURCE_DIR}/texts/CodePageData.cpp
  ${CMAKE_SOURCE_DIR}/foundation/Utf8.cpp)
target_include_directories(vpg_text_data_generator PRIVATE ${CMAKE_SOURCE_DIR})

file(GLOB_RECURSE vpg_text_data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/texts/data/*.txt)
# The names of the data files, rewritten only when a file comes or goes: a
# file taken away makes the tables again too.
set(vpg_text_data_list ${CMAKE_BINARY_DIR}/texts/LanguageTextDataFiles.txt)
string(REPLACE ";" "\n" vpg_text_data_names "${vpg_text_data_files}")
file(CONFIGURE OUTPUT ${vpg_text_data_list} CONTENT "${vpg_text_data_names}\n" @ONLY)
set(vpg_text_data_source ${CMAKE_BINARY_DIR}/texts/LanguageTextData.cpp)
add_custom_command(
  OUTPUT ${vpg_text_data_source}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/texts
  COMMAND vpg_text_data_generator ${CMAKE_SOURCE_DIR}/texts/data ${vpg_text_data_source}
  DEPENDS vpg_text_data_generator ${vpg_text_data_files} ${vpg_text_data_list}
  COMMENT "Generating the built-in language texts"
  VERBATIM)
target_sources(velupage_engine PRIVATE ${vpg_text_data_source})
