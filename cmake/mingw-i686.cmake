# Cross build for 32-bit Windows with mingw-w64 (Debian: g++-mingw-w64-i686-win32).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

# The win32-threads variant: its runtime libraries use Windows' own threading
# and never need winpthread, which the posix-threads variant would link in.
# The program starts no thread of its own.
set(CALC_MINGW_PREFIX i686-w64-mingw32 CACHE STRING "mingw-w64 tool prefix")
find_program(CMAKE_CXX_COMPILER NAMES ${CALC_MINGW_PREFIX}-g++-win32 ${CALC_MINGW_PREFIX}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${CALC_MINGW_PREFIX}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${CALC_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# One self-contained .exe: the C++ and GCC runtimes are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
