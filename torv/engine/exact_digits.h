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
Digits40 exact_digits(double magnitude);

}  // namespace torv
