// The result box's number text: 13 significant digits, fixed or exponential
// notation, trailing fraction zeros removed, and the runtime-style texts of
// infinities and NaNs. Locale independent; no heap allocation.
#pragma once

namespace calc {

enum : int { FORMATTED_NUMBER_SIZE = 21 };  // longest text 20 chars + NUL

// Writes `value` in the 13-significant-digit result format into `out`
// (NUL-terminated); returns the number of characters before the NUL. All
// FORMATTED_NUMBER_SIZE bytes of `out` may be written.
int format_number(double value, char* out);

}  // namespace calc
