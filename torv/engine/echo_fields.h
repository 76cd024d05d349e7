// The number fields and conversions of the numeric echo.
#pragma once

#include <cstdint>
#include <string_view>

namespace torv {

// The code of a number: rounded to the nearest integer, halves away from
// zero, on the exact value. Infinity, NaN and values that round outside the
// signed 32-bit range give -2147483648.
std::int32_t round_code(double value);

// The nearest 4-byte real, an exact tie going to the even neighbour;
// magnitudes beyond the 4-byte range become infinity of their sign.
float to_single(double value);

// A 47-column field of the echo, held in place.
struct Field {
  char text[47];
  std::string_view view() const { return {text, sizeof text}; }
};

// The 47-column integer field: at least ten digits, "-" before negative
// values and, when `plus`, "+" before zero and positive ones; right-justified.
Field integer_field(std::int32_t value, bool plus);

// The 47-column real field: a blank, the sign, the first 40 significant
// digits of the exact value (one before the point, ties to even) and the
// exponent ("E+00" with letter 'E', "D-01" with 'D'; from 100 up the letter
// is left out: "+100"). Infinity and NaN are right-justified words.
Field real_field(double value, char letter);

}  // namespace torv
