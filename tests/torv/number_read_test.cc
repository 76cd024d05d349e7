/*
 * Runs read_number and read_pause over tables of typed input and checks what comes back: a value,
 * std::nullopt for a null item, or the exact text of an error stop. The tables go through
 * for_each_split, which builds a fresh console for each way of cutting a row and calls the test's
 * lambda on it. A console moves on through its input from one read to the next, so a lambda that
 * reads several items must do so in the order of the lines. An error stop arrives as a thrown
 * console::Stop, which stop_message turns into a string to compare.
 */
#include "torv/engine/number_read.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "tests/split_input.h"

namespace torv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::uint64_t bits(double d) {
  return std::bit_cast<std::uint64_t>(d);
}

// Needed for texts of several characters, as the count constructor of std::string repeats a single
// one.
std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

using split_input::for_each_split;

// The message of the error stop that `read` makes next on `con`.
template <class Read>
std::string stop_message(Read read, console::Console& con) {
  try {
    read(con);
  } catch (const console::Stop& stop) {
    return stop.message;
  }
  // Reached when the read succeeds; its value is dropped. No row expects this text, so a stop that
  // fails to come shows up as a mismatch.
  return "(no error stop)";
}

// `input` is fed as it stands, with no newline added, so a row without one checks that the end of
// the input also ends the item.
struct NumberRow {
  std::string input;
  double expected;
};

// Every row is read whole and split at each of its bytes (for_each_split):
// a number that lies whole in the bytes read so far is scanned where it
// lies, one that the read cuts is scanned again from the console, and both
// must give the same. The cuts that matter most fall right after "nan(",
// inside a NaN's text, and after the digits, eight digits at a time, of a
// mantissa.

// Compared bit for bit, so that -0 and +0 differ.
TEST(ReadNumber, Values) {
  // The exponent may come with E, D or Q in either case, or with a sign alone: "1-3" is 1 times
  // 10^-3, not a subtraction. A repeat factor is accepted and one value returned, so "2*7" gives
  // 7. Rows of 8 and 16 digits fill whole rounds of the eight-digit scan. The pairs near 1.797e308
  // and 2.47e-324 lie on either side of the points where rounding turns to infinity and to zero.
  // An exponent too long for an integer must still give infinity or zero by its sign, and a zero
  // mantissa stays zero.
  const NumberRow rows[] = {
      {"3\n", 3.0},
      {"98.6\n", 98.6},
      {"-0.4\n", -0.4},
      {"0.1\n", 0.1},
      {"0.49999999999999994\n", 0.49999999999999994},
      {"3.4694469519536141888238489627838134765625E-18\n", 0x1p-58},
      {"1E100\n", 1e100},
      {"-1E-100\n", -1e-100},
      {"1e-45\n", 1e-45},
      {"2147483647.5\n", 2147483647.5},
      {"-0\n", -0.0},
      {"0\n", 0.0},
      {"5.\n", 5.0},
      {".5\n", 0.5},
      {"-.5\n", -0.5},
      {"-12.25\n", -12.25},
      {"+5\n", 5.0},
      {"0001.50\n", 1.5},
      {"12345678\n", 12345678.0},
      {"123456789012345678\n", 123456789012345678.0},
      {"1234567.5\n", 1234567.5},
      {"0.12345678\n", 0.12345678},
      {"12345678e3\n", 12345678e3},
      {"-1234567812345678.5e-3 x\n", -1234567812345678.5e-3},
      {"1.5E3\n", 1500.0},
      {"1.5d-3\n", 0.0015},
      {"1-3\n", 0.001},
      {"1.5D2\n", 150.0},
      {"1.5d+2\n", 150.0},
      {"1.5+2\n", 150.0},
      {"15E1\n", 150.0},
      {"1.5Q2\n", 150.0},
      {"1.5q2\n", 150.0},
      {"2,5\n", 2.0},
      {"1 000\n", 1.0},
      {"5 abc\n", 5.0},
      {"   7   \n", 7.0},
      {"5/6\n", 5.0},
      {"5;6\n", 5.0},
      {"\t5\tx\n", 5.0},
      {"5\r\n", 5.0},
      {"5", 5.0},
      {"2*7\n", 7.0},
      {"2*-7\n", -7.0},
      {"2*12345678\n", 12345678.0},
      {"200000000*7\n", 7.0},
      {"00000000000000000000002*7\n", 7.0},
      {"inf\n", kInf},
      {"INFINITY\n", kInf},
      {"-Infinity\n", -kInf},
      {"+iNf\n", kInf},
      {"3*inf\n", kInf},
      {"1e400\n", kInf},
      {"-1e400\n", -kInf},
      {"1e-400\n", 0.0},
      {"-1e-400\n", -0.0},
      {"1.7976931348623158e308\n", std::numeric_limits<double>::max()},
      {"1.7976931348623159e308\n", kInf},
      {"2.4703282292062327e-324\n", 0.0},
      {"2.4703282292062328e-324\n", 0x1p-1074},
      {"1e999999999999999999999999\n", kInf},
      {"-1e-999999999999999999999999\n", -0.0},
      {"0e999999999999999999999999\n", 0.0},
  };
  for (const NumberRow& row : rows) {
    for_each_split("TORVMAIN", row.input, [&](console::Console& con) {
      std::optional<double> value = read_number(con);
      // ASSERT leaves only this lambda, before the empty optional would be dereferenced;
      // for_each_split then sees the new failure and drops the row's remaining splits, and the
      // loop goes on with the next row.
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(bits(*value), bits(row.expected));
    });
  }
}

// Digits beyond the ones kept must still move the point and decide ties.
TEST(ReadNumber, LongNumbers) {
  // After 100,000 zeros the 1 stands for 10^-100001, so with e100005 the value is 10^4.
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even
  // 9007199254740992; a single 1 after 380 or 2,000 zeros lifts it above the tie, to
  // 9007199254740994. With 2,000 zeros before the point and e-2000 it is a tie again. The row of
  // two million zeros is longer than kEdges, so it is cut in only a few places.
  const NumberRow rows[] = {
      {"0." + std::string(100000, '0') + "1", 0.0},
      {"0." + std::string(100000, '0') + "1e100005", 1e4},
      {"1" + std::string(1000, '0') + "e-1000", 1.0},
      {std::string(2'000'000, '0') + "\n", 0.0},
      {"9007199254740993\n", 9007199254740992.0},
      {"9007199254740993." + std::string(380, '0') + "1\n", 9007199254740994.0},
      {"9007199254740993." + std::string(2000, '0') + "1\n", 9007199254740994.0},
      {"9007199254740993" + std::string(2000, '0') + "e-2000\n", 9007199254740992.0},
      {"0." + repeated("1234567890", 40) + "\n", 0.12345678901234568},
  };
  for (const NumberRow& row : rows) {
    for_each_split("TORVMAIN", row.input, [&](console::Console& con) {
      std::optional<double> value = read_number(con);
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(bits(*value), bits(row.expected));
    });
  }
}

// An opening parenthesis inside the text is an ordinary byte, and a separator after the closing
// one ends the item. The row with a zero byte gives its length, since a plain literal would end at
// that byte; the length of 6 also leaves out the newline, so this item ends with the input.
TEST(ReadNumber, NaN) {
  // The text in parentheses is any bytes but a blank, a separator and ')'.
  const std::string inputs[] = {"NaN",
                                "-nan",
                                "nan(7)",
                                "nan()",
                                "NAN(abc_1)",
                                "nan(abc)\n",
                                "3*nan",
                                "nan(\xc3\xa9)\n",
                                "nan(\x01\x7f\xff)\n",
                                std::string("nan(\0)\n", 6),
                                "nan((x)\n",
                                "nan(7);8\n"};
  for (const std::string& input : inputs) {
    for_each_split("TORVMAIN", input, [&](console::Console& con) {
      std::optional<double> value = read_number(con);
      ASSERT_TRUE(value.has_value());
      // Only being a NaN is checked; its sign and the text in parentheses are not compared.
      EXPECT_TRUE(std::isnan(*value));
    });
  }
}

// A separator before any number makes a null item, and the rest of its line goes unread: ", 5"
// gives no 5. So does a repeat factor with nothing directly after the star, which is why "2* 5" is
// null while "2*5" would be 5. A blank line is not a null item but is skipped, so in "\n\t\n,\n"
// it is the comma that gives the null.
TEST(ReadNumber, NullItems) {
  for (const char* input : {",\n", "/\n", ";\n", ", 5\n", "  ;7\n", "\n\t\n,\n", "2*\n", "2* 5\n",
                            "2*,5\n", "2*", "12345678*\n"}) {
    for_each_split("TORVMAIN", input,
                   [&](console::Console& con) { EXPECT_EQ(read_number(con), std::nullopt); });
  }
}

// Each read takes one item and drops the rest of its line.
TEST(ReadNumber, OneItemPerLine) {
  // Blank lines come first and are passed over, also when they end in \r\n or hold a million
  // spaces. The seven items are then 5, null from ",7", 2 from "2,5", -15, null from "3* 8", 5 and
  // 7. With over two million bytes the row is read whole, in two chunk sizes, and once cut just
  // before the final 7.
  const std::string input = "\n  \t\r\n\r\n5 abc 6\r\n,7\n2,5\n  -1.5e1 junk junk\n3* 8\n" +
                            std::string(1'000'000, ' ') + "\n5" + std::string(1'000'000, ' ') +
                            "junk\n7";
  const std::vector<std::optional<double>> expected = {5.0,          std::nullopt, 2.0, -15.0,
                                                       std::nullopt, 5.0,          7.0};
  for_each_split("TORVMAIN", input, [&](console::Console& con) {
    for (const std::optional<double>& want : expected) EXPECT_EQ(read_number(con), want);
    // The 7 has no newline and used up the input. A further read must stop with an error and not
    // return std::nullopt, which would look like a null item.
    EXPECT_EQ(stop_message(read_number, con),
              "TORVMAIN: input ended where a number was expected\n");
  });
}

// `message` is the whole text of the stop, with the program name in front and the newline at the
// end. Both the number and the integer tables use it.
struct ErrorRow {
  std::string input;
  std::string message;
};

// The message quotes the item up to the first blank or separator, so "5e 3" is reported as "5e"
// and "nan(a,b)" as "nan(a". Quotes and backslashes get a backslash, and bytes that do not print
// appear as \x and two digits. At most 40 bytes are quoted: a 1 and 300 x's show the 1, 39 x's and
// "(301 bytes)". An item of 1024 bytes is still counted, one of 1025 is not.
TEST(ReadNumber, ErrorStops) {
  const std::string ended = "TORVMAIN: input ended where a number was expected\n";
  // Kept without a newline because it ends a longer message. 200000000 is accepted in the Values
  // table and 200000001 refused here; a factor too long for 64 bits must get this same message and
  // not wrap round to a small, valid one.
  const std::string repeat = "the repeat factor must be 1 to 200000000";
  const ErrorRow rows[] = {
      {"", ended},
      {"\n  \n\t\r\n", ended},
      {"5x\n", "TORVMAIN: cannot read \"5x\" as a number\n"},
      {"1.5.2\n", "TORVMAIN: cannot read \"1.5.2\" as a number\n"},
      {"1e3e\n", "TORVMAIN: cannot read \"1e3e\" as a number\n"},
      {"0x10 5\n", "TORVMAIN: cannot read \"0x10\" as a number\n"},
      {"+\n", "TORVMAIN: cannot read \"+\" as a number\n"},
      {"-", "TORVMAIN: cannot read \"-\" as a number\n"},
      {".\n", "TORVMAIN: cannot read \".\" as a number\n"},
      {"+.e5\n", "TORVMAIN: cannot read \"+.e5\" as a number\n"},
      {"5e\n", "TORVMAIN: cannot read \"5e\" as a number\n"},
      {"5e+\n", "TORVMAIN: cannot read \"5e+\" as a number\n"},
      {"5e 3\n", "TORVMAIN: cannot read \"5e\" as a number\n"},
      {"1.5+\n", "TORVMAIN: cannot read \"1.5+\" as a number\n"},
      {"1e5.5\n", "TORVMAIN: cannot read \"1e5.5\" as a number\n"},
      {"12345678x\n", "TORVMAIN: cannot read \"12345678x\" as a number\n"},
      {"123456789012345678.5.\n", "TORVMAIN: cannot read \"123456789012345678.5.\" as a number\n"},
      {"12345678e3x\n", "TORVMAIN: cannot read \"12345678e3x\" as a number\n"},
      {"- 5\n", "TORVMAIN: cannot read \"-\" as a number\n"},
      {"abc\n", "TORVMAIN: cannot read \"abc\" as a number\n"},
      {"infinit\n", "TORVMAIN: cannot read \"infinit\" as a number\n"},
      {"infx\n", "TORVMAIN: cannot read \"infx\" as a number\n"},
      {"no\n", "TORVMAIN: cannot read \"no\" as a number\n"},
      {"nan(7\n", "TORVMAIN: cannot read \"nan(7\" as a number\n"},
      {"nan(", "TORVMAIN: cannot read \"nan(\" as a number\n"},
      {"nan(abc", "TORVMAIN: cannot read \"nan(abc\" as a number\n"},
      {"nan(abc;\n", "TORVMAIN: cannot read \"nan(abc\" as a number\n"},
      {"nan(7 )\n", "TORVMAIN: cannot read \"nan(7\" as a number\n"},
      {"nan(7)x\n", "TORVMAIN: cannot read \"nan(7)x\" as a number\n"},
      {"nan(a,b)\n", "TORVMAIN: cannot read \"nan(a\" as a number\n"},
      {"nan(\xc3\xa9\n", "TORVMAIN: cannot read \"nan(\\xc3\\xa9\" as a number\n"},
      {"*5\n", "TORVMAIN: cannot read \"*5\" as a number\n"},
      {"2*3*4\n", "TORVMAIN: cannot read \"2*3*4\" as a number\n"},
      {"+2*5\n", "TORVMAIN: cannot read \"+2*5\" as a number\n"},
      {"2.*5\n", "TORVMAIN: cannot read \"2.*5\" as a number\n"},
      {"0*5\n", "TORVMAIN: cannot read \"0*5\" as a number: " + repeat + "\n"},
      {"0*\n", "TORVMAIN: cannot read \"0*\" as a number: " + repeat + "\n"},
      {"200000001*5\n", "TORVMAIN: cannot read \"200000001*5\" as a number: " + repeat + "\n"},
      {"123456789012345678*5\n",
       "TORVMAIN: cannot read \"123456789012345678*5\" as a number: " + repeat + "\n"},
      {"99999999999999999999999*5\n",
       "TORVMAIN: cannot read \"99999999999999999999999*5\" as a number: " + repeat + "\n"},
      {std::string("5\0x\n", 4), "TORVMAIN: cannot read \"5\\x00x\" as a number\n"},
      {"\x01\x80\xff\n", "TORVMAIN: cannot read \"\\x01\\x80\\xff\" as a number\n"},
      {std::string("\0\x01 5\n", 5), "TORVMAIN: cannot read \"\\x00\\x01\" as a number\n"},
      {"5\"\\\n", "TORVMAIN: cannot read \"5\\\"\\\\\" as a number\n"},
      {"1" + std::string(300, 'x') + "\n",
       "TORVMAIN: cannot read \"1" + std::string(39, 'x') + "\"... (301 bytes) as a number\n"},
      {"5" + std::string(1023, 'x') + " 7\n",
       "TORVMAIN: cannot read \"5" + std::string(39, 'x') + "\"... (1024 bytes) as a number\n"},
      // Past 1024 bytes the item is not read further (it may have no end).
      {"5" + std::string(1024, 'x') + " 7\n", "TORVMAIN: cannot read \"5" + std::string(39, 'x') +
                                                  "\"... (more than 1024 bytes) as a number\n"},
      // An item that fails only past 1024 bytes is not counted either.
      {std::string(1100, '1') + "*5\n", "TORVMAIN: cannot read \"" + std::string(40, '1') +
                                            "\"... (more than 1024 bytes) as a number: " + repeat +
                                            "\n"},
      {"5" + std::string(99999, 'x') + " 7\n", "TORVMAIN: cannot read \"5" + std::string(39, 'x') +
                                                   "\"... (more than 1024 bytes) as a number\n"},
  };
  for (const ErrorRow& row : rows) {
    for_each_split("TORVMAIN", row.input, [&](console::Console& con) {
      EXPECT_EQ(stop_message(read_number, con), row.message);
    });
  }
}

// std::nullopt in `expected` stands for a null item, which is distinct from a typed 0.
struct PauseRow {
  std::string input;
  std::optional<std::int32_t> expected;
};

// Both ends of the 32-bit range are valid here, the lowest one included. Leading zeros do not
// count towards the range however many there are, and a sign belongs after the repeat factor, as
// in "2*-4".
TEST(ReadPause, Values) {
  const PauseRow rows[] = {
      {"7\n", 7},
      {"-2147483648\n", -2147483647 - 1},
      {"2147483647\n", 2147483647},
      {"12345678\n", 12345678},
      {"00000000000000000000002147483647\n", 2147483647},
      {"+5 x\n", 5},
      {"-0\n", 0},
      {"2*4\n", 4},
      {"2*-4\n", -4},
      {"\n \r\n12", 12},
      {",\n", std::nullopt},
      {"2*\n", std::nullopt},
  };
  for (const PauseRow& row : rows) {
    for_each_split("TORVMAIN", row.input,
                   [&](console::Console& con) { EXPECT_EQ(read_pause(con), row.expected); });
  }
}

// Follows the same line rule as read_number: "junk" goes with the 3, the lone separator gives a
// null item, and the 9 is ended by the end of the input.
TEST(ReadPause, OneItemPerLine) {
  for_each_split("TORVMAIN", "3 junk\n;\n9", [&](console::Console& con) {
    EXPECT_EQ(read_pause(con), 3);
    EXPECT_EQ(read_pause(con), std::nullopt);
    EXPECT_EQ(read_pause(con), 9);
    EXPECT_EQ(stop_message(read_pause, con),
              "TORVMAIN: input ended where an integer was expected\n");
  });
}

// A point or an exponent is refused even where the value is whole, as in "1." and "1e3". Digits
// that form a proper integer but do not fit get the range added to the message; the limits differ
// by one, so 2147483648 fails while -2147483648 is read.
TEST(ReadPause, ErrorStops) {
  const std::string range = ": it lies outside -2147483648 to 2147483647\n";
  const ErrorRow rows[] = {
      {"\n\n", "TORVMAIN: input ended where an integer was expected\n"},
      {"1.5\n", "TORVMAIN: cannot read \"1.5\" as an integer\n"},
      {"1.\n", "TORVMAIN: cannot read \"1.\" as an integer\n"},
      {"1e3\n", "TORVMAIN: cannot read \"1e3\" as an integer\n"},
      {"7x\n", "TORVMAIN: cannot read \"7x\" as an integer\n"},
      {"+\n", "TORVMAIN: cannot read \"+\" as an integer\n"},
      {"abc\n", "TORVMAIN: cannot read \"abc\" as an integer\n"},
      {"inf\n", "TORVMAIN: cannot read \"inf\" as an integer\n"},
      {"2147483648\n", "TORVMAIN: cannot read \"2147483648\" as an integer" + range},
      {"-2147483649\n", "TORVMAIN: cannot read \"-2147483649\" as an integer" + range},
      {"99999999999999999999\n",
       "TORVMAIN: cannot read \"99999999999999999999\" as an integer" + range},
      {"0*4\n",
       "TORVMAIN: cannot read \"0*4\" as an integer: the repeat factor must be 1 to 200000000\n"},
  };
  for (const ErrorRow& row : rows) {
    for_each_split("TORVMAIN", row.input, [&](console::Console& con) {
      EXPECT_EQ(stop_message(read_pause, con), row.message);
    });
  }
}

}  // namespace
}  // namespace torv
