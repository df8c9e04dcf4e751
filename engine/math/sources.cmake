# The engine's own transcendental functions (included from engine/CMakeLists.txt).
set(calc_math_sources
  math/asin_acos.cpp
  math/atan.cpp
  math/degree_trig.cpp
  math/exp.cpp
  math/exp_data.cpp
  math/fmod.cpp
  math/log.cpp
  math/log_data.cpp
  math/pow.cpp
  math/pow_data.cpp
  math/reduce_by_half_pi.cpp
  math/reduce_by_half_pi_large.cpp
  math/tanh.cpp
  math/trig.cpp
  math/trig_kernels.cpp
)
target_sources(calc_engine PRIVATE ${calc_math_sources})
# Their results must be bit-identical on every build: a fused multiply-add
# changes the last bits, so contraction stays off here whatever the
# project-wide flags say.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set_source_files_properties(${calc_math_sources} PROPERTIES COMPILE_OPTIONS "-ffp-contract=off;-fno-fast-math")
endif()
