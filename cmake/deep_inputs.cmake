# tests/data/deep_inputs.txt, the deepest input of each shape and its limit,
# compiled into the programs that read it (the engine's tests, the benchmark,
# the web module's test build): a WebAssembly module has no file system to
# read it from. calc_deep_inputs gives tests/data/deep_inputs.h.
set(CALC_DEEP_INPUTS_FILE ${PROJECT_SOURCE_DIR}/tests/data/deep_inputs.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CALC_DEEP_INPUTS_FILE})
file(READ ${CALC_DEEP_INPUTS_FILE} deep_inputs_text)
configure_file(${CMAKE_CURRENT_LIST_DIR}/deep_inputs_text.h.in ${CMAKE_BINARY_DIR}/generated/deep_inputs_text.h @ONLY)
add_library(calc_deep_inputs INTERFACE)
target_include_directories(calc_deep_inputs INTERFACE
  ${PROJECT_SOURCE_DIR}/tests/data ${PROJECT_SOURCE_DIR}/bench ${CMAKE_BINARY_DIR}/generated)
