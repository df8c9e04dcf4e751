// Test build only: how deep one calculation reaches into the module's stack.
// The free part of the stack is painted before the calculation; afterwards
// the lowest overwritten byte marks the peak (the stack grows down).
#include <cstdint>
#include <cstring>

#include <emscripten/stack.h>

namespace {
const unsigned char PAINT = 0xA5;
// Left unpainted below the current frame: this function's own locals.
const std::uintptr_t MARGIN = 256;
}  // namespace

extern "C" const char* calc_calculate(int degrees);

// Calculates the module's input (calc_input) like calc_calculate and returns
// how many bytes of stack that took, this call's own frame included.
extern "C" int probe_stack_peak(int degrees) {
  const std::uintptr_t end = emscripten_stack_get_end();
  const std::uintptr_t top = emscripten_stack_get_current() - MARGIN;
  std::memset(reinterpret_cast<void*>(end), PAINT, top - end);
  calc_calculate(degrees);
  std::uintptr_t lowest = end;
  while (lowest < top && *reinterpret_cast<const unsigned char*>(lowest) == PAINT) ++lowest;
  return static_cast<int>(top + MARGIN - lowest);
}
