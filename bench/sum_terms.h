// The sums of the benchmark's sum rows, "0.1+1.2+2.3+...": decimals of
// varied length. The arena-limit tests pin how many terms fit.
#pragma once

#include <string>

inline std::string sum_of_terms(int terms) {
  std::string text;
  for (int i = 0; i < terms; ++i) {
    if (i > 0) text += '+';
    text += std::to_string(i % 1000) + "." + std::to_string(i % 7 + 1);
  }
  return text;
}
