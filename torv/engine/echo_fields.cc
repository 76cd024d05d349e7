#include "torv/engine/echo_fields.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "torv/engine/exact_digits.h"

namespace torv {

namespace {

constexpr std::size_t kFieldWidth = 47;

// The smallest magnitude that rounds to infinity as a 4-byte real: halfway
// between the largest finite one, 2^128 - 2^104, and 2^128; the tie goes to
// the even neighbour, infinity.
constexpr double kSingleOverflow = 0x1p128 - 0x1p103;

}  // namespace

std::int32_t round_code(double value) {
  constexpr std::int32_t kNoCode = std::numeric_limits<std::int32_t>::min();
  if (!std::isfinite(value)) return kNoCode;
  double rounded = std::round(value);
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return kNoCode;
  return static_cast<std::int32_t>(rounded);
}

float to_single(double value) {
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (std::fabs(value) >= kSingleOverflow) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return value > 0 ? kInfinity : -kInfinity;
  }
  return static_cast<float>(value);
}

Field integer_field(std::int32_t value, bool plus) {
  Field field;
  std::memset(field.text, ' ', kFieldWidth);
  std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  std::size_t pos = kFieldWidth;
  for (int i = 0; i < 10; ++i) {
    field.text[--pos] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (value < 0) {
    field.text[--pos] = '-';
  } else if (plus) {
    field.text[--pos] = '+';
  }
  return field;
}

namespace {

// The first 40 significant digits of a magnitude, exact and rounded to
// nearest, ties to even: exact_digits where it is the faster, to_chars
// beyond, where exact_digits would work through hundreds of digits.
Digits40 forty_digits(double magnitude) {
  Digits40 out{};
  if (magnitude == 0) {
    std::memset(out.digits, '0', sizeof out.digits);
    return out;
  }
  // Where exact_digits is the faster (see its header): the magnitude's
  // exponent of two, as its biased exponent gives it.
  const int exponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  if (exponent >= kExactDigitsFrom && exponent < kExactDigitsBelow) return exact_digits(magnitude);

  // to_chars gives "d.<39 digits>e+XX" or "e-XXX".
  char text[64];
  char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 39).ptr;
  std::memcpy(out.digits, text, 1);
  std::memcpy(out.digits + 1, text + 2, 39);
  std::from_chars(text + 43, end, out.exponent);  // the digits after "e+" or "e-"
  if (text[42] == '-') out.exponent = -out.exponent;
  return out;
}

Field convert_real_field(double value, char letter) {
  Field field;
  std::memset(field.text, ' ', kFieldWidth);
  if (std::isnan(value)) {
    std::memcpy(field.text + kFieldWidth - 3, "NaN", 3);
    return field;
  }
  const char sign = std::signbit(value) ? '-' : '+';
  if (std::isinf(value)) {
    field.text[kFieldWidth - 9] = sign;
    std::memcpy(field.text + kFieldWidth - 8, "Infinity", 8);
    return field;
  }

  char* out = field.text + 1;
  *out++ = sign;
  const Digits40 digits = forty_digits(std::fabs(value));
  *out++ = digits.digits[0];
  *out++ = '.';
  std::memcpy(out, digits.digits + 1, 39);
  out += 39;
  const int exponent = digits.exponent < 0 ? -digits.exponent : digits.exponent;
  if (exponent < 100) *out++ = letter;
  *out++ = digits.exponent < 0 ? '-' : '+';
  if (exponent >= 100) *out++ = static_cast<char>('0' + exponent / 100);
  *out++ = static_cast<char>('0' + exponent / 10 % 10);
  *out++ = static_cast<char>('0' + exponent % 10);
  return field;
}

}  // namespace

Field real_field(double value, char letter) {
  // A run shows the same few numbers again and again (each echo shows the
  // number read twice; menus are chosen by small codes), so the fields shown
  // last are kept: a value found among them is not converted again.
  struct Shown {
    std::uint64_t bits = 0;
    char letter = 0;  // none: the slot is empty
    Field field;
  };
  static Shown shown[256];
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  Shown& slot = shown[((bits ^ static_cast<unsigned char>(letter)) * 0x9e3779b97f4a7c15u) >> 56];
  if (slot.letter != letter || slot.bits != bits) {
    slot.field = convert_real_field(value, letter);
    slot.bits = bits;
    slot.letter = letter;
  }
  return slot.field;
}

}  // namespace torv
