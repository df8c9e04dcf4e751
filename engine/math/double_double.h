// Sums and products carried as an unevaluated pair hi + lo, about 106 bits,
// for the few steps that need more than a double. Plain IEEE double
// arithmetic only (no FMA), so every build gets the same bits.
#pragma once

namespace calc::math::detail {

struct DoubleDouble {
  double hi;
  double lo;
};

// a + b exactly, for |a| >= |b| (or a == 0).
inline DoubleDouble fast_two_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly, for any order of magnitude.
inline DoubleDouble two_sum(double a, double b) {
  const double s = a + b;
  const double b_part = s - a;
  return {s, (a - (s - b_part)) + (b - b_part)};
}

// a as two halves of at most 26 significant bits each (Veltkamp's split);
// |a| must stay below about 2^995.
inline DoubleDouble split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// a * b exactly (Dekker's product), barring overflow and underflow.
inline DoubleDouble two_product(double a, double b) {
  const double p = a * b;
  const DoubleDouble x = split(a);
  const DoubleDouble y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

}  // namespace calc::math::detail
