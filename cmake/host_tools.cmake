# Tools that run during the build (make_icon, page_texts) must run on the
# build machine. A native build makes them as ordinary targets. A cross build
# makes them in a separate CMake build under build/<preset>/host-tools with
# the build machine's own compiler, since the project's compiler targets
# Windows or WebAssembly.
include_guard(GLOBAL)
include(ExternalProject)

# Defines the host tool NAME from SOURCE... (relative to the calling
# directory), with the header folders after INCLUDES. calc_host_tool(NAME EXE
# DEPENDS) then gives the command to run and what a custom command must
# depend on.
function(calc_add_host_tool name)
  cmake_parse_arguments(PARSE_ARGV 1 tool "" "" "INCLUDES")
  set(sources)
  foreach(source IN LISTS tool_UNPARSED_ARGUMENTS)
    get_filename_component(source ${source} ABSOLUTE)
    list(APPEND sources ${source})
  endforeach()
  if(NOT CMAKE_CROSSCOMPILING)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${tool_INCLUDES})
    set_property(GLOBAL PROPERTY CALC_HOST_TOOL_EXE_${name} $<TARGET_FILE:${name}>)
    set_property(GLOBAL PROPERTY CALC_HOST_TOOL_DEPENDS_${name} ${name})
    return()
  endif()
  set(binary_dir ${CMAKE_BINARY_DIR}/host-tools/${name})
  set(exe ${binary_dir}/bin/${name}${CMAKE_HOST_EXECUTABLE_SUFFIX})
  # Cache arguments, unlike CMAKE_ARGS, carry lists.
  ExternalProject_Add(${name}_host
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/host_tool
    BINARY_DIR ${binary_dir}
    CMAKE_CACHE_ARGS -DTOOL_NAME:STRING=${name} -DTOOL_SOURCES:STRING=${sources}
                     -DTOOL_INCLUDES:STRING=${tool_INCLUDES} -DCMAKE_BUILD_TYPE:STRING=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${exe}
  )
  set_property(GLOBAL PROPERTY CALC_HOST_TOOL_EXE_${name} ${exe})
  set_property(GLOBAL PROPERTY CALC_HOST_TOOL_DEPENDS_${name} ${name}_host ${exe})
endfunction()

function(calc_host_tool name exe_var depends_var)
  get_property(exe GLOBAL PROPERTY CALC_HOST_TOOL_EXE_${name})
  get_property(depends GLOBAL PROPERTY CALC_HOST_TOOL_DEPENDS_${name})
  if(NOT exe)
    message(FATAL_ERROR "host tool ${name} is not defined (tools/CMakeLists.txt)")
  endif()
  set(${exe_var} ${exe} PARENT_SCOPE)
  set(${depends_var} ${depends} PARENT_SCOPE)
endfunction()
