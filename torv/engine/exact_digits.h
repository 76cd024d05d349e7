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
// Its cost grows with the magnitude's distance from 1: against
// std::to_chars(scientific, 39) it is the faster (measured on random
// mantissas, 64 exponents at a time) for magnitudes from 2^-240 up to 2^140
// on 64-bit builds (at 2^14 to 2^77 in 74 ns against 112) and from 2^-430
// up to 2^260 on 32-bit builds (there 80 ns against 196), the slower beyond
// (at 2^500 in 420 ns against 116 and 740 ns against 260).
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
