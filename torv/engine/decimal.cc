#include "torv/engine/decimal.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <limits>

#ifdef MENU_HAVE_FAST_FLOAT
#include <fast_float/fast_float.h>
#endif

// The conversion is correctly rounded only where every operation on doubles
// is one IEEE binary64 operation: not with the excess precision of the x87
// unit, which rounds twice (32-bit x86 needs -msse2 -mfpmath=sse).
static_assert(FLT_EVAL_METHOD == 0, "doubles must be evaluated in double precision");

namespace torv {

double nearest_double(const char* text, const char* end) {
#ifdef MENU_HAVE_FAST_FLOAT
  double value = 0.0;
  const fast_float::from_chars_result r = fast_float::from_chars(text, end, value);
  // Versions that call a value out of range an error leave the infinity or
  // zero to the C library.
  if (r.ec == std::errc() && r.ptr == end) return value;
#else
  (void)end;
#endif
  // Correctly rounded in the C locale the programs run in: an overflow gives
  // infinity, an underflow the nearest subnormal or zero.
  return std::strtod(text, nullptr);
}

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}  // namespace

double Decimal::nearest(std::int64_t exponent) const {
  const std::int64_t point = bounded(point_ + exponent);
  // The digits as an integer times ten to the power `scale`.
  const std::int64_t scale = point - count_;
  double magnitude = 0.0;
  if (count_ == 0 || point < -330) {
    // Zero, or below 10^-330: far under half the smallest subnormal.
  } else if (point > 310) {
    magnitude = kInfinity;  // at least 10^310
  } else if (count_ <= kExactDigits && leading_ <= std::uint64_t{1} << 53 && scale >= -22 &&
             scale <= 22) {
    // Both operands exact: one correctly rounded operation.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    magnitude = static_cast<double>(leading_);
    magnitude = scale < 0 ? magnitude / kPowers[-scale] : magnitude * kPowers[scale];
  } else {
    // The kept digits, the sticky one and the exponent as a C number.
    char text[kKeptDigits + 32];
    int n = count_;
    std::copy(digits_, digits_ + n, text);
    if (sticky_) text[n++] = '1';
    const std::int64_t e = point - n;
    text[n++] = 'e';
    char* end = std::to_chars(text + n, text + sizeof text - 1, e).ptr;
    *end = '\0';
    magnitude = nearest_double(text, end);
  }
  return magnitude;
}

}  // namespace torv
