// libFuzzer target: any bytes, cut to the 9999 characters the window hands
// over, go through `calculate` in both angle units. Besides the sanitizers'
// checks it asserts what must hold after every input: a NUL-terminated,
// non-empty result, the same result on a second run, and an engine that
// still computes a known expression correctly afterwards.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calculate_text.h"

namespace {

const std::size_t kMaxInput = CalcRequest::INPUT_SIZE - 1;

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "invariant broken: %s: %s\n", what, detail.c_str());
  std::abort();
}

// A fresh request per call, as the window makes one per keystroke. The
// result is pre-filled with non-zero bytes so that a missing terminator is
// seen rather than hidden by a lucky zero.
std::string checked_result(const std::string& input, unsigned char degrees) {
  CalcRequest request;
  std::memset(request.result, 0x5A, sizeof request.result);
  calculate_text(request, input.data(), input.size(), degrees != 0);
  const void* end = std::memchr(request.result, 0, sizeof request.result);
  if (end == nullptr) fail("result not NUL-terminated within 200 bytes", input);
  if (request.result[0] == 0) fail("empty result", input);
  return request.result;
}

void check_repeatable(const std::string& input, unsigned char degrees) {
  std::string first = checked_result(input, degrees);
  std::string second = checked_result(input, degrees);
  if (first != second) fail("different results for the same input", first + " / " + second);
}

// Nothing of a calculation may leak into the next one.
void check_probe(unsigned char degrees) {
  std::string probe = checked_result("1+2*3", degrees);
  if (probe != "7.") fail("probe 1+2*3 gave", probe);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size < kMaxInput ? size : kMaxInput);
  for (unsigned char degrees : {1, 0}) {
    check_repeatable(input, degrees);
    check_probe(degrees);
  }
  return 0;
}
