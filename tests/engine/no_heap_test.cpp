// One calculation must not touch the heap: every engine object comes from the
// scratch arena. Global operator new (and, on glibc without sanitizers,
// malloc itself) is counted around calculate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "calculate_text.h"
#include "engine_test_support.h"

namespace {
// Only differences of this count are used, so it doesn't matter that one new adds two where malloc
// below is replaced as well.
int heap_allocations = 0;
}

void* operator new(std::size_t size) {
  ++heap_allocations;
  // malloc(0) may return null, which would look like exhausted memory here, so a zero size asks
  // for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALC_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// Clang reports the sanitizer through __has_feature, GCC through this macro; either one leaves
// malloc to the sanitizer, which intercepts it itself.
#define CALC_TEST_UNDER_ASAN 1
#endif

#if defined(__GLIBC__) && !defined(CALC_TEST_UNDER_ASAN)
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* malloc(std::size_t size) {
  ++heap_allocations;
  // glibc's own entry point; calling malloc here would recurse without end.
  return __libc_malloc(size);
}
#endif

namespace {

TEST(NoHeap, CalculateAllocatesNothingOnTheHeap) {
  // Building these strings allocates, but before the first count is read. Malformed and overlong
  // inputs are included because error paths must stay off the heap too.
  const std::string inputs[] = {
      "sin(30)+2*pi/3",
      "power(2,10)/log(8,2)-atan2(1,1)*sqrt(16)+ln(e)",
      calc_test::repeat("1+", 800) + "1",
      calc_test::repeat("(", 500) + "1",
      "/* comment */ 1 // line",
      "0." + std::string(3000, '0') + "1e3000",
      std::string(400, '7') + ".5e-300",
      "#",
      "1 2",
      "TANH(1)",
      "sin(1,2)",
      "x",
      calc_test::repeat("1+", 4999),
      std::string(5000, 'n'),
      "1/0",
      "0/0",
      "1e-400",
  };
  CalcRequest request;  // the constructor is outside the counted region
  for (const std::string& input : inputs) {
    // Read afresh for each input, so an allocation is blamed on the input that caused it.
    const int before = heap_allocations;
    calculate_text(request, input.data(), input.size(), true);
    EXPECT_EQ(heap_allocations - before, 0) << "input: " << input.substr(0, 40) << " -> " << request.result;
  }
}

}  // namespace
