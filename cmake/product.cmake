# The product's name, version and build line, written once here and in
# project(VERSION): the dialog templates, the version resource, the web page
# and the tests read them from the generated calc_product.h, so a new version
# is one edit.
set(CALC_PRODUCT_NAME "Sorvane/calc")
# The build line is a link text: the label, ':', then the toolchain's name.
# The page puts its own toolchain after the same label.
set(CALC_BUILD_LABEL "Built on Tuesday, April 3, 2001 using ")
set(CALC_BUILD_LINE "${CALC_BUILD_LABEL}:GNU C++ (MinGW-w64)")

set(CALC_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/calc_product.h.in ${CALC_GENERATED_DIR}/calc_product.h @ONLY)
add_library(calc_product INTERFACE)
target_include_directories(calc_product INTERFACE ${CALC_GENERATED_DIR})
