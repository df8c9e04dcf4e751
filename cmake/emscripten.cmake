# Toolchain of the web build: the Emscripten toolchain file that the
# compiler ships (Debian's emscripten package keeps it under
# /usr/share/emscripten), found through em-config when it is elsewhere.
set(CALC_EMSCRIPTEN_ROOT "" CACHE PATH "Emscripten's root directory (holds cmake/Modules/Platform/Emscripten.cmake)")
if(NOT CALC_EMSCRIPTEN_ROOT)
  if(EXISTS /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
    set(CALC_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "" FORCE)
  else()
    find_program(CALC_EM_CONFIG em-config)
    if(CALC_EM_CONFIG)
      execute_process(COMMAND ${CALC_EM_CONFIG} EMSCRIPTEN_ROOT
                      OUTPUT_VARIABLE root OUTPUT_STRIP_TRAILING_WHITESPACE)
      set(CALC_EMSCRIPTEN_ROOT "${root}" CACHE PATH "" FORCE)
    endif()
  endif()
endif()
if(NOT EXISTS "${CALC_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "Emscripten not found (Debian package emscripten); set CALC_EMSCRIPTEN_ROOT")
endif()
# Emscripten's file calls the target "x86" for old projects' sake; the
# project's x86-only flags (SSE2 for the 32-bit Windows build) must not apply.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include("${CALC_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
