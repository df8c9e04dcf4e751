// The lexeme buffer of the cost rule. A StringBuilder that collected a
// token's characters would take a buffer of INITIAL_CAPACITY bytes and a
// buffer twice as large whenever the characters and their NUL no longer
// fit, the old one staying behind. Every token is charged those bytes; no
// builder is made and nothing fills them, since the token's String copies
// its characters straight from the input.
#pragma once

#include <cstdint>

#include "objects/arena_run.h"

namespace calc {

struct StringBuilder {
  enum : std::int32_t { INITIAL_CAPACITY = 10 };

  // The buffers a builder takes while `length` characters are appended to
  // it, charged in `run`: the first and each doubling.
  static void charge_buffers(ArenaRun& run, std::int32_t length) {
    std::int32_t capacity = INITIAL_CAPACITY;
    run.charge(capacity, 1);
    while (length + 1 > capacity) {
      capacity *= 2;
      run.charge(capacity, 1);
    }
  }
};

}  // namespace calc
