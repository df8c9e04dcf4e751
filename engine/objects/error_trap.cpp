#include "objects/error_trap.h"

#include <cstdlib>

namespace calc {

ErrorTrap* current_trap = nullptr;
const char* raised_message = nullptr;

void raise_text(const char* message) {
  raised_message = message;
  if (!current_trap) std::abort();
  CALC_LONG_JUMP(current_trap->landing);
}

}  // namespace calc
