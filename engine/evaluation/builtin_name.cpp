#include "evaluation/builtin_name.h"

namespace calc {

namespace {

const std::int32_t LONGEST_BUILTIN = 7;
const std::uint64_t LONGER_THAN_ANY_BUILTIN = ~0ull;

}  // namespace

NameProbe::NameProbe(const String& name) : packed(0) {
  const char* text = name.text();
  std::int32_t length = 0;
  while (length <= LONGEST_BUILTIN && text[length] != '\0') ++length;
  packed = length > LONGEST_BUILTIN ? LONGER_THAN_ANY_BUILTIN : packed_name(text, length);
}

}  // namespace calc
