// math_digests: the digests of the math routines' exact result bits
// (math_sweep.h) compared with the native build's, for the builds that
// cannot run the unit tests (calc-eval.exe's engine under Wine).
#include <cinttypes>
#include <cstdio>

#include "math_sweep.h"

int main() {
  int passed = 0;
  int failed = 0;
  for (const calc_test::ResultDigest& expected : calc_test::RESULT_DIGESTS) {
    const std::uint64_t digest = calc_test::result_digest(expected.function);
    if (digest == expected.digest) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAIL %s: result bits digest %" PRIu64 ", the native build's %" PRIu64 "\n", expected.function,
                  digest, expected.digest);
    }
  }
  std::printf("math digests: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
