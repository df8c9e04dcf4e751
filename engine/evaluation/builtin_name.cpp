#include "evaluation/builtin_name.h"

#include <cstring>

namespace calc {

namespace {

const std::uint64_t LONGER_THAN_ANY_BUILTIN = ~0ull;
const std::uint64_t LOW_BITS = 0x0101010101010101ull;
const std::uint64_t HIGH_BITS = 0x8080808080808080ull;

}  // namespace

// The first eight bytes are read as one word: a name's String lies in the
// arena, which always has room behind its last record, so they can be read
// even when the name is shorter. The bytes from the first NUL on are
// cleared; without a NUL among them the name is longer than any built-in.
NameProbe::NameProbe(const String& name) : packed(0) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::uint64_t word;
  std::memcpy(&word, name.text(), sizeof word);
  const std::uint64_t nul_bits = (word - LOW_BITS) & ~word & HIGH_BITS;  // lowest set bit: the first NUL
  if (nul_bits == 0) {
    packed = LONGER_THAN_ANY_BUILTIN;
    return;
  }
  const std::uint64_t below_first_nul = (nul_bits ^ (nul_bits - 1)) >> 8;
  packed = word & below_first_nul;
#else
  const std::int32_t longest_builtin = BUILTIN_NAME_BYTES - 1;
  const char* text = name.text();
  std::int32_t length = 0;
  while (length <= longest_builtin && text[length] != '\0') ++length;
  packed = length > longest_builtin ? LONGER_THAN_ANY_BUILTIN : packed_name(text, length);
#endif
}

}  // namespace calc
