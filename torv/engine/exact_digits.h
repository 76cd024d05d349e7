// The exact decimal digits of an 8-byte real, as the 40-digit real field
// shows them.
#pragma once

namespace torv {

struct Digits40 {
  char digits[40];  // '0' to '9', the first one nonzero
  int exponent;     // of the first digit: value = d.ddd... times 10^exponent
};

// The first 40 significant digits of the exact decimal value of `magnitude`
// (positive and finite), rounded to nearest with an exact tie going to the
// even digit. Works on integers only, so it is exact on every word size.
// Its cost grows with the magnitude's distance from 1, each step of it a
// longer big integer to divide or multiply, while std::to_chars(scientific,
// 39) costs about the same at every magnitude: so exact_digits is the faster
// near 1 and the slower far from it. The bounds below are where the two
// costs cross, timed on random mantissas 64 exponents at a time; they lie
// wider on 32-bit builds, where to_chars is the slower (bench/run prints
// what the field costs).
Digits40 exact_digits(double magnitude);

// The exponents of two between which exact_digits is the faster: from
// 2^kExactDigitsFrom up to, not including, 2^kExactDigitsBelow.
#ifdef __SIZEOF_INT128__
inline constexpr int kExactDigitsFrom = -240;
inline constexpr int kExactDigitsBelow = 140;
#else
inline constexpr int kExactDigitsFrom = -430;
inline constexpr int kExactDigitsBelow = 260;
#endif

}  // namespace torv
