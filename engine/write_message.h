// Fitting an error message into the request's fixed result field.
#pragma once

namespace calc {

// Writes `message` into `out` (`size` bytes) with every "%%" shown as one
// '%'. A message that does not fit keeps its beginning and its end around
// "...", so a long quoted name still shows which message it is.
void write_message(const char* message, char* out, int size);

}  // namespace calc
