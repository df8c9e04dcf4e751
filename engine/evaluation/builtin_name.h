// The names the evaluator knows (constants and functions), and the test of
// a typed name against them.
//
// The arena's cost rule counts a new String of the built-in name for each
// comparison, so every lookup costs the bytes that decide where
// "expression too complex" starts. Nothing reads those Strings: a lookup is
// charged their bytes in one step after its comparisons, and a comparison
// itself is one integer compare: a name of at most seven characters, its NUL
// and zero padding packed into 64 bits, against the same packing of the
// built-in name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "objects/arena_run.h"
#include "objects/string_object.h"

namespace calc {

enum : std::int32_t { BUILTIN_NAME_BYTES = 8 };

struct BuiltinName {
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
  static_assert(N <= BUILTIN_NAME_BYTES, "built-in names have at most seven characters");
  BuiltinName name{};
  name.length = static_cast<std::int32_t>(N - 1);
  name.packed = packed_name(text, name.length);
  return name;
}

// A typed name, ready to be tested against the names of a table whose rows
// hold a BuiltinName `name`.
class NameProbe {
 public:
  // The first eight bytes are read as one word: a name's String lies in the
  // arena, which always has room behind its last record, so they can be read
  // even when the name is shorter. The bytes from the first NUL on are
  // cleared; without a NUL among them the name is longer than any built-in.
  explicit NameProbe(const String& name) : packed(0) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::uint64_t word;
    std::memcpy(&word, name.text(), sizeof word);
    const std::uint64_t nul_bits =
        (word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull;  // lowest: the first NUL
    packed = nul_bits ? word & ((nul_bits ^ (nul_bits - 1)) >> 8) : LONGER_THAN_ANY_BUILTIN;
#else
    const char* text = name.text();
    std::int32_t length = 0;
    while (length < BUILTIN_NAME_BYTES && text[length] != '\0') ++length;
    packed = length < BUILTIN_NAME_BYTES ? packed_name(text, length) : LONGER_THAN_ANY_BUILTIN;
#endif
  }

  // The index of the first row whose name the typed name equals, or N when
  // none does. Afterwards the arena is charged the String of every name
  // tested, up to the match, as if each had been made just before its
  // comparison.
  template <class Row, std::size_t N>
  std::int32_t find(const Row (&rows)[N]) const {
    constexpr auto count = static_cast<std::int32_t>(N);
    std::int32_t found = 0;
    while (found < count && rows[found].name.packed != packed) ++found;
    const std::int32_t compared = found < count ? found + 1 : count;
    ArenaRun run;
    for (std::int32_t i = 0; i < compared; ++i) String::place(run, rows[i].name.length);
    run.take();
    return found;
  }

 private:
  static constexpr std::uint64_t LONGER_THAN_ANY_BUILTIN = ~0ull;  // no built-in's packing has a nonzero top byte

  std::uint64_t packed;
};

}  // namespace calc
