// The names the evaluator knows (constants and functions), and the test of
// a typed name against them.
//
// Each test makes a new arena String holding the built-in name, as the
// arena's cost rule counts it, so every lookup costs the bytes that decide
// where "expression too complex" starts. The comparison itself is one
// integer compare: a name of at most seven characters, its NUL and zero
// padding packed into 64 bits, against the same packing of the built-in name
// that the String holds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "string_object.h"

namespace calc {

struct BuiltinName {
  const char* text;
  std::int32_t length;
  std::uint64_t packed;
};

// Byte i of the name in bits 8i to 8i+7, whatever the byte order.
constexpr std::uint64_t packed_name(const char* text, std::int32_t length) {
  std::uint64_t packed = 0;
  for (std::int32_t i = 0; i < length; ++i) {
    packed |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
  }
  return packed;
}

template <std::size_t N>
constexpr BuiltinName builtin_name(const char (&text)[N]) {
  static_assert(N <= 8, "built-in names have at most seven characters");
  return {text, static_cast<std::int32_t>(N - 1), packed_name(text, static_cast<std::int32_t>(N - 1))};
}

// A typed name, ready to be tested against built-in names.
class NameProbe {
 public:
  explicit NameProbe(const String& name);

  // Makes the arena String of `builtin`, then compares with it.
  bool matches(const BuiltinName& builtin) const {
    String::make(builtin.text, builtin.length);
    return packed == builtin.packed;
  }

 private:
  std::uint64_t packed;  // no built-in packing has a nonzero top byte when the name is longer
};

}  // namespace calc
