// The expected result text for an input: the engine itself, linked into the
// driver and run under the same system as the window, so every prefix of a
// typed expression has an exact expectation.
#pragma once

#include <string>

namespace e2e {

// What the result box must show for this input box text and angle unit;
// like the window, it takes at most the first 9999 characters.
std::string engine_result(const std::string& input, bool degrees);

}  // namespace e2e
