# Flags shared by every target. Results must be the same texts on every
# build, so floating point is plain IEEE double everywhere: SSE2 instead of
# the x87 stack on 32-bit x86, and no fused multiply-add contraction.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wshadow -ffp-contract=off)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$")
    add_compile_options(-msse2 -mfpmath=sse)
  endif()
elseif(MSVC)
  add_compile_options(/W4 /fp:precise /utf-8)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_compile_options(/arch:SSE2)
  endif()
endif()

if(CALC_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The Windows program must stay one small file (ui/CMakeLists.txt checks its
# size). Nothing in it throws, looks up types at run time or starts a thread,
# so the C++ exception and type-information runtimes, the guards of
# function-local statics and the unwind tables are left out, and functions
# and data that nothing uses are dropped at link time. The end-to-end test
# driver, which does use exceptions, turns them back on for itself.
if(WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-fno-exceptions -fno-rtti -fno-threadsafe-statics
                      -fno-asynchronous-unwind-tables -ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
endif()

# The shipped files (the Windows programs and the web module) must be the same
# bytes whoever builds them, wherever and whenever: the source folder is
# written as "." into __FILE__, assert messages and debug information, and
# the Windows linker leaves the PE time stamp at zero, so that the PE
# checksum, which covers the whole file, follows the sources alone. __DATE__
# and __TIME__, which a rebuild on another day would change, are errors.
if((WIN32 OR EMSCRIPTEN) AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -Werror=date-time)
endif()
if(WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_link_options(-Wl,--no-insert-timestamp)
endif()
