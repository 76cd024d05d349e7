// The record format's decimal conversion: the nearest 8-byte real to a
// decimal number, from its text or from its digits as a reader collects
// them one by one.
#pragma once

#include <cstdint>

namespace torv {

// The nearest 8-byte real to the positive decimal number [text, end) in C
// syntax (digits with at most one point, at least one digit, an optional
// "e" or "E", sign and digits), an exact tie going to the even neighbour;
// beyond the largest finite real infinity, below half the smallest
// subnormal zero. The byte at `end` must be one that no number continues
// with (a zero byte, a blank, a separator, a line end).
double nearest_double(const char* text, const char* end);

class Decimal {
 public:
  // Significant digits kept for the conversion; any further nonzero digit is
  // kept as one sticky digit. More than the 767 that can decide the rounding
  // of an 8-byte real.
  static constexpr int kKeptDigits = 800;

  // Back to no digits at all: the number zero.
  void clear() {
    count_ = 0;
    sticky_ = false;
    point_ = 0;
    leading_ = 0;
  }

  // Adds the next digit ('0' to '9'), before the point or, when `fraction`,
  // after it.
  void add_digit(int c, bool fraction) {
    if (count_ == 0 && c == '0') {
      if (fraction) point_ = bounded(point_ - 1);
      return;
    }
    if (count_ < kExactDigits) leading_ = leading_ * 10 + static_cast<std::uint64_t>(c - '0');
    if (count_ < kKeptDigits) {
      digits_[count_++] = static_cast<char>(c);
    } else if (c != '0') {
      sticky_ = true;
    }
    if (!fraction) point_ = bounded(point_ + 1);
  }

  // The nearest 8-byte real to the number times ten to the power `exponent`,
  // an exact tie going to the even neighbour. Beyond the largest finite real
  // it is infinity, below half the smallest subnormal zero.
  double nearest(std::int64_t exponent) const;

  // Bound of decimal exponents: far beyond any that still matters, far below
  // the overflow of int64 when two are added.
  static constexpr std::int64_t kExponentBound = 1'000'000'000'000'000;
  static std::int64_t bounded(std::int64_t e) {
    return e > kExponentBound ? kExponentBound : e < -kExponentBound ? -kExponentBound : e;
  }

 private:
  // Digits that an unsigned 64-bit integer holds whatever they are.
  static constexpr int kExactDigits = 19;

  // value = 0.d1 d2 d3 ... times ten to the power point_, d1 nonzero.
  char digits_[kKeptDigits];
  int count_ = 0;
  bool sticky_ = false;
  std::int64_t point_ = 0;
  std::uint64_t leading_ = 0;  // the first kExactDigits digits as an integer
};

}  // namespace torv
