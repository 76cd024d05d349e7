/*
 * Checks by tables of exact cases how a double is rounded to a 32-bit code or narrowed to a float,
 * and how integers and reals are written as text fields. Both kinds of field are 47 characters
 * wide in every row, whatever the value. Rows with an f suffix pass real_field a float widened to
 * double, so the digits wanted are those of the float. The last test differs: it calls real_field
 * again and again in changing orders, because there an earlier call could affect a later one.
 */
#include "torv/engine/echo_fields.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace torv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Written as a subtraction because 2147483648 does not fit an int. It stands for NaN, infinities
// and values out of range, so the usable codes start at -2147483647: -2147483647.5 rounds to this
// very number and counts as having none.
constexpr std::int32_t kNoCode = -2147483647 - 1;

// 0.49999999999999994 is the largest double below one half; adding 0.5 to it gives 1.0, so
// rounding by adding and truncating would return 1 instead of 0. The range applies after rounding:
// 2147483647.4 still has a code, 2147483647.5 has none.
TEST(RoundCode, HalvesAwayFromZeroOnTheExactValue) {
  const struct {
    double value;
    std::int32_t code;
  } rows[] = {
      {3.0, 3},
      {2.5, 3},
      {-2.5, -3},
      {0.5, 1},
      {-0.4, 0},
      {-0.0, 0},
      {1.5, 2},
      {3.5, 4},
      {0.49, 0},
      {0.49999999999999994, 0},
      {-0.49999999999999994, 0},
      {0.49999999, 0},
      {98.6, 99},
      {9.5, 10},
      {2147483647.4, 2147483647},
      {2147483647.5, kNoCode},
      {-2147483648.4, kNoCode},
      {-2147483647.5, kNoCode},
      {-2147483647.4, -2147483647},
      {-2147483648.6, kNoCode},
      {1e100, kNoCode},
      {-1e100, kNoCode},
      {kInf, kNoCode},
      {-kInf, kNoCode},
      {kNaN, kNoCode},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(round_code(row.value), row.code);
  }
}

// 1 + 2^-24 is halfway between two floats and goes down to 1, the even one; 1 + 3 * 2^-24 is
// halfway too and goes up to 1 + 2^-22. Likewise 2^128 - 2^103 is halfway past the largest float
// and becomes infinity, while the double just below it stays finite.
TEST(ToSingle, NearestWithTiesToEven) {
  const struct {
    double value;
    float single;
  } rows[] = {
      {0.1, 0.1f},
      {98.6, 98.6f},
      {0.49999999, 0.5f},
      {1.0 + 0x1p-24, 1.0f},
      {1.0 + 0x1p-24 + 0x1p-52, 1.0f + 0x1p-23f},
      {1.0 + 3 * 0x1p-24, 1.0f + 0x1p-22f},
      {-1e-100, -0.0f},
      {-0.0, -0.0f},
      {1e-45, 0x1p-149f},
      {0x1p-150, 0.0f},
      {0x1p-150 + 0x1p-200, 0x1p-149f},
      {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
      {std::nextafter(0x1p128 - 0x1p103, 0.0), std::numeric_limits<float>::max()},
      {0x1p128 - 0x1p103, std::numeric_limits<float>::infinity()},
      {-(0x1p128 - 0x1p103), -std::numeric_limits<float>::infinity()},
      {1e100, std::numeric_limits<float>::infinity()},
      {std::numeric_limits<double>::max(), std::numeric_limits<float>::infinity()},
      {-kInf, -std::numeric_limits<float>::infinity()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    // Bits are compared because == takes -0.0f and 0.0f as equal, and -1e-100 must keep its sign
    // when it underflows.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(to_single(row.value)),
              std::bit_cast<std::uint32_t>(row.single));
  }
  EXPECT_TRUE(std::isnan(to_single(kNaN)));
}

// `plus` matters only from zero up, as a minus is shown either way. Negating kNoCode overflows 32
// bits, so its rows check that all ten digits still come out.
TEST(IntegerField, TenDigitsRightJustified) {
  const struct {
    std::int32_t value;
    bool plus;
    std::string field;
  } rows[] = {
      {3, false, std::string(37, ' ') + "0000000003"},
      {3, true, std::string(36, ' ') + "+0000000003"},
      {0, false, std::string(37, ' ') + "0000000000"},
      {0, true, std::string(36, ' ') + "+0000000000"},
      {-3, false, std::string(36, ' ') + "-0000000003"},
      {-3, true, std::string(36, ' ') + "-0000000003"},
      {2147483647, true, std::string(36, ' ') + "+2147483647"},
      {kNoCode, false, std::string(36, ' ') + "-2147483648"},
      {kNoCode, true, std::string(36, ' ') + "-2147483648"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(integer_field(row.value, row.plus).view(), row.field);
  }
}

// A three-digit exponent takes the letter's place, which keeps the width: 1e100 ends in +100,
// while 1e99 ends in D+98 because its double lies just under 10^99. NaN is shown without a sign.
TEST(RealField, FortySignificantDigits) {
  const struct {
    double value;
    char letter;
    std::string field;
  } rows[] = {
      {3.0f, 'E', " +3.000000000000000000000000000000000000000E+00"},
      {3.0, 'D', " +3.000000000000000000000000000000000000000D+00"},
      {98.6f, 'E', " +9.859999847412109375000000000000000000000E+01"},
      {98.6, 'D', " +9.859999999999999431565811391919851303101D+01"},
      {-0.4f, 'E', " -4.000000059604644775390625000000000000000E-01"},
      {-0.4, 'D', " -4.000000000000000222044604925031308084726D-01"},
      {0.1f, 'E', " +1.000000014901161193847656250000000000000E-01"},
      {0.1, 'D', " +1.000000000000000055511151231257827021182D-01"},
      {0.49999999999999994, 'D', " +4.999999999999999444888487687421729788184D-01"},
      {0.5f, 'E', " +5.000000000000000000000000000000000000000E-01"},
      {0x1p-58, 'E', " +3.469446951953614188823848962783813476562E-18"},
      {0x1p-58, 'D', " +3.469446951953614188823848962783813476562D-18"},
      {0x1p-149, 'E', " +1.401298464324817070923729583289916131280E-45"},
      {1e-45, 'D', " +9.999999999999999841051979672810811588556D-46"},
      {1e99, 'D', " +9.999999999999999673361688041166912738495D+98"},
      {1e-99, 'D', " +1.000000000000000019991899802602883619648D-99"},
      {1e100, 'D', " +1.000000000000000015902891109759918046836+100"},
      {-1e-100, 'D', " -1.000000000000000019991899802602883619648-100"},
      {std::numeric_limits<double>::max(), 'D', " +1.797693134862315708145274237317043567981+308"},
      {0x1p-1074, 'D', " +4.940656458412465441765687928682213723651-324"},
      {0.0, 'E', " +0.000000000000000000000000000000000000000E+00"},
      {-0.0, 'E', " -0.000000000000000000000000000000000000000E+00"},
      {-0.0, 'D', " -0.000000000000000000000000000000000000000D+00"},
      {kInf, 'E', std::string(38, ' ') + "+Infinity"},
      {-kInf, 'D', std::string(38, ' ') + "-Infinity"},
      {kNaN, 'E', std::string(44, ' ') + "NaN"},
      {-kNaN, 'D', std::string(44, ' ') + "NaN"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    EXPECT_EQ(real_field(row.value, row.letter).view(), row.field);
  }
}

// Fields shown before are kept; a kept field must be the one of the same
// value and letter. More values than are kept, each with both letters and in
// changing orders, against the digits of printf.
TEST(RealField, ShownAgainAlike) {
  // The two zeros compare equal, so a kept field looked up by == could come back with the wrong
  // sign.
  std::vector<double> values = {0.0, -0.0};
  for (int i = 0; i < 1000; ++i) values.push_back(i * 0.37 - 100.0);
  auto check = [](double value, char letter) {
    char text[64];
    std::snprintf(text, sizeof text, "%+.39e", value);
    // Sign, digit, point and 39 decimals make 42 characters, so printf's 'e' is at index 42 and
    // the exponent starts at 43.
    const std::string want = " " + std::string(text, 42) + letter + std::string(text + 43);
    EXPECT_EQ(real_field(value, letter).view(), want);
  };
  // Pass 1 runs backwards and so begins with the values shown last; pass 2 runs forwards with D
  // before E at even indexes.
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double value = pass == 1 ? values[values.size() - 1 - i] : values[i];
      check(value, pass == 2 && i % 2 == 0 ? 'D' : 'E');
      check(value, pass == 2 && i % 2 == 0 ? 'E' : 'D');
    }
  }
}

}  // namespace
}  // namespace torv
