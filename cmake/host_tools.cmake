# Tools that run during the build (make_icon) must run on the build machine.
# A native build makes them as ordinary targets. A cross build makes them in a
# separate CMake build under build/<preset>/host-tools with the build
# machine's own compiler, since the project's compiler targets Windows.
include_guard(GLOBAL)
include(ExternalProject)

# Defines the host tool NAME from SOURCE (relative to the calling directory).
# calc_host_tool(NAME EXE DEPENDS) then gives the command to run and what a
# custom command must depend on.
function(calc_add_host_tool name source)
  get_filename_component(source ${source} ABSOLUTE)
  if(NOT CMAKE_CROSSCOMPILING)
    add_executable(${name} ${source})
    set_property(GLOBAL PROPERTY CALC_HOST_TOOL_EXE_${name} $<TARGET_FILE:${name}>)
    set_property(GLOBAL PROPERTY CALC_HOST_TOOL_DEPENDS_${name} ${name})
    return()
  endif()
  set(binary_dir ${CMAKE_BINARY_DIR}/host-tools/${name})
  set(exe ${binary_dir}/bin/${name}${CMAKE_HOST_EXECUTABLE_SUFFIX})
  ExternalProject_Add(${name}_host
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/host_tool
    BINARY_DIR ${binary_dir}
    CMAKE_ARGS -DTOOL_NAME=${name} -DTOOL_SOURCE=${source} -DCMAKE_BUILD_TYPE=Release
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
