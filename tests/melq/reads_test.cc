/*
 * Checks how numbers and words are taken from the console: the value or text returned, the message
 * of a stop, and the bytes left for the next read. The cases are run through for_each_split, so
 * they are also tried with the input handed out in pieces. read_number reports its outcome to the
 * caller, read_menu_number throws a Stop when there is no number, and read_word fills a buffer of
 * a given size. To see what stayed unread, a test drains the console after the read.
 */
#include "melq/engine/reads.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "console/console.h"
#include "tests/split_input.h"

namespace melq {
namespace {

using Outcome = NumberRead::Outcome;
using split_input::for_each_split;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Everything a read left unread.
std::string rest(console::Console& con) {
  // Draining empties the console, so this has to come after the reads under test.
  std::string text;
  for (int c = con.get(); c != console::Console::kEnd; c = con.get()) text += static_cast<char>(c);
  return text;
}

// The value counts with kNumber alone; in the other rows its 0 is a filler that is not compared.
struct NumberRow {
  std::string input;
  Base base;
  Outcome outcome;
  std::int32_t value;
  std::string unread;
};

// Every row is read whole and split at each of its bytes (for_each_split):
// a read must take the same and leave the same unread wherever the bytes
// handed out by one read of the input end.

TEST(MelqNumberRead, ValuesAndWhatStaysUnread) {
  const Base P = Base::kPrefix;
  const Base D = Base::kDecimal;
  const Outcome N = Outcome::kNumber;
  // With kPrefix a leading 0 means octal and 0x hexadecimal: 0777 is 7*64 + 7*8 + 7 = 511, and 08
  // gives 0 and leaves the 8. With kDecimal leading zeros have no such meaning, and 0x63 stops at
  // the x. A sign or 0x with no digit after it is consumed although the read fails, so "0xg 5"
  // leaves "g 5".
  const NumberRow rows[] = {
      {"99", P, N, 99, ""},
      {"99", D, N, 99, ""},
      {"-3\n", P, N, -3, "\n"},
      {"+7 ", D, N, 7, " "},
      {" \t\r\n\v\f\n\n  42 x", P, N, 42, " x"},
      {"1 3 99\n", P, N, 1, " 3 99\n"},
      {"010", P, N, 8, ""},
      {"010", D, N, 10, ""},
      {"0777", P, N, 511, ""},
      {"0x63", P, N, 99, ""},
      {"0X63", P, N, 99, ""},
      {"0x1f", P, N, 31, ""},
      {"0XaBc", P, N, 2748, ""},
      {"-0x10", P, N, -16, ""},
      {"0x63", D, N, 0, "x63"},
      {"08", P, N, 0, "8"},
      {"09\n", P, N, 0, "9\n"},
      {"08", D, N, 8, ""},
      {"0000000000000000000099", P, N, 0, "99"},
      {"0000000000000000000099", D, N, 99, ""},
      {"12abc", P, N, 12, "abc"},
      {"12abc", D, N, 12, "abc"},
      {"0", P, N, 0, ""},
      {"-0", D, N, 0, ""},
      {"5-3", P, N, 5, "-3"},
      {"0x1g", P, N, 1, "g"},
      // Outside the 32-bit range the value saturates.
      {"2147483647", D, N, kMax, ""},
      {"2147483648", D, N, kMax, ""},
      {"-2147483648", D, N, kMin, ""},
      {"-2147483649", D, N, kMin, ""},
      {"4294967395", D, N, kMax, ""},  // 2^32 + 99 must not wrap onto 99
      {"0xFFFFFFFF", P, N, kMax, ""},
      {"0x100000063", P, N, kMax, ""},
      {"-0x80000000", P, N, kMin, ""},
      {"-0x80000001", P, N, kMin, ""},
      {"077777777777", P, N, kMax, ""},
      {std::string(5000, '9') + " 1", D, N, kMax, " 1"},
      {"-" + std::string(5000, '7') + " 1", P, N, kMin, " 1"},
      // No number.
      {"", P, Outcome::kEnd, 0, ""},
      {" \n\n\t \n", D, Outcome::kEnd, 0, ""},
      {"abc", P, Outcome::kNotANumber, 0, "abc"},
      {".5", D, Outcome::kNotANumber, 0, ".5"},
      {"x63", D, Outcome::kNotANumber, 0, "x63"},
      {"-", P, Outcome::kNotANumber, 0, ""},
      {"- 5", D, Outcome::kNotANumber, 0, " 5"},
      {"+-5", P, Outcome::kNotANumber, 0, "-5"},
      {"0x", P, Outcome::kNotANumber, 0, ""},
      {"0xg 5", P, Outcome::kNotANumber, 0, "g 5"},
      {"-0X\n", P, Outcome::kNotANumber, 0, "\n"},
      {std::string("\0\x01", 2), D, Outcome::kNotANumber, 0, std::string("\0\x01", 2)},
  };
  for (const NumberRow& row : rows) {
    SCOPED_TRACE(row.base == Base::kPrefix ? "prefix" : "decimal");
    for_each_split("MELQMAIN", row.input, [&](console::Console& con) {
      const NumberRead read = read_number(con, row.base);
      EXPECT_EQ(read.outcome, row.outcome);
      if (row.outcome == Outcome::kNumber) {
        EXPECT_EQ(read.value, row.value);
      }
      // Compared for failed reads too, which pins down how much of the input they take.
      EXPECT_EQ(rest(con), row.unread);
    });
  }
}

struct StopRow {
  std::string input;
  Base base;
  std::string message;
};

TEST(MelqMenuRead, StopsWithAMessageThatSaysWhy) {
  const Base P = Base::kPrefix;
  const Base D = Base::kDecimal;
  // The message quotes the word up to the next white space, with unprintable bytes as \x and two
  // digits, and with quotes and backslashes escaped. At most 40 characters are quoted, sign
  // included: 41 y's give 40 and three dots, and a minus leaves room for 39 z's.
  const StopRow rows[] = {
      {"", P, "MELQMAIN: input ended where a number was expected\n"},
      {"\n  \n", D, "MELQMAIN: input ended where a number was expected\n"},
      {"abc def", P, "MELQMAIN: cannot read \"abc\" as a number\n"},
      {"x63\n", D, "MELQMAIN: cannot read \"x63\" as a number\n"},
      {"-\n", P, "MELQMAIN: cannot read \"-\" as a number: no digit after the sign\n"},
      {"+", D, "MELQMAIN: cannot read \"+\" as a number: no digit after the sign\n"},
      {"-q", D, "MELQMAIN: cannot read \"-q\" as a number: no digit after the sign\n"},
      {"0x\n", P, "MELQMAIN: cannot read \"0x\" as a number: no hexadecimal digit after 0x\n"},
      {"-0xzz 1", P,
       "MELQMAIN: cannot read \"-0xzz\" as a number: no hexadecimal digit after 0x\n"},
      {std::string("\0\x01\x7f\xfe\n", 5), P,
       "MELQMAIN: cannot read \"\\x00\\x01\\x7f\\xfe\" as a number\n"},
      {"a\"b\\c", P, "MELQMAIN: cannot read \"a\\\"b\\\\c\" as a number\n"},
      {std::string(40, 'y') + " 1", P,
       "MELQMAIN: cannot read \"" + std::string(40, 'y') + "\" as a number\n"},
      {std::string(41, 'y'), P,
       "MELQMAIN: cannot read \"" + std::string(40, 'y') + "\"... as a number\n"},
      {"-" + std::string(10'000'000, 'z'), P,
       "MELQMAIN: cannot read \"-" + std::string(39, 'z') +
           "\"... as a number: no digit after the sign\n"},
  };
  for (const StopRow& row : rows) {
    for_each_split("MELQMAIN", row.input, [&](console::Console& con) {
      try {
        read_menu_number(con, row.base);
        // Reached when the read returns, so that a missing stop fails the test instead of passing
        // unseen.
        ADD_FAILURE() << "no stop";
      } catch (const console::Stop& stop) {
        EXPECT_EQ(stop.message, row.message);
      }
    });
  }
}

TEST(MelqMenuRead, ReturnsTheNumberAndLeavesTheRest) {
  for_each_split("MELQMAIN", "  0x63 010\n", [&](console::Console& con) {
    EXPECT_EQ(read_menu_number(con, Base::kPrefix), 99);
    // Skips the blank that the first read left. In decimal 010 is 10; with kPrefix it would be 8.
    EXPECT_EQ(read_menu_number(con, Base::kDecimal), 10);
    EXPECT_EQ(rest(con), "\n");
  });
}

// The capacity includes the zero byte, so the word has at most capacity - 1 characters.
struct WordRow {
  std::string input;
  std::size_t capacity;
  std::string word;
  std::string unread;
};

// The buffer lies inside a larger one filled with guard bytes, so that a
// byte written past its end shows.
TEST(MelqWordRead, WordsEndMarkAndBufferLimit) {
  // With 16 bytes, abcdefghijklmnop keeps 15 letters; the p is taken from the input and dropped,
  // which leaves " q". One byte holds just the end mark, so "ab" is taken whole and gives an empty
  // word. Input without a word gives an empty one too, with no stop.
  const WordRow rows[] = {
      {"abc def 7", 16, "abc", " def 7"},
      {"\n\n   \t abc\n", 16, "abc", "\n"},
      {"abc", 16, "abc", ""},
      {"", 16, "", ""},
      {"  \n \n", 16, "", ""},
      {"12.5e+3,x;y\n", 16, "12.5e+3,x;y", "\n"},
      {std::string("\x01\x80\xff", 3) + " z", 16, std::string("\x01\x80\xff", 3), " z"},
      {"abcdefghijklmnop q", 16, "abcdefghijklmno", " q"},
      {"abcdefghijklmno q", 16, "abcdefghijklmno", " q"},
      {"ab", 1, "", ""},
      {std::string(2559, 'w') + "\n", kWordBufferSize, std::string(2559, 'w'), "\n"},
      {std::string(2560, 'w') + "\n", kWordBufferSize, std::string(2559, 'w'), "\n"},
      {std::string(10'000'000, 'w') + "\n7", kWordBufferSize, std::string(2559, 'w'), "\n7"},
  };
  constexpr char kGuard = '#';
  constexpr std::size_t kGuardBytes = 64;
  for (const WordRow& row : rows) {
    SCOPED_TRACE("capacity " + std::to_string(row.capacity));
    for_each_split("MELQMAIN", row.input, [&](console::Console& con) {
      // The first capacity bytes are the buffer handed over and the 64 guard bytes follow. All
      // start as '#', so the zero found at storage[length] must have been written by read_word.
      std::string storage(row.capacity + kGuardBytes, kGuard);
      const std::size_t length = read_word(con, std::span<char>(storage.data(), row.capacity));
      EXPECT_EQ(storage.substr(0, length), row.word);
      EXPECT_EQ(storage[length], '\0');
      EXPECT_EQ(storage.substr(row.capacity), std::string(kGuardBytes, kGuard));
      EXPECT_EQ(rest(con), row.unread);
    });
  }
}

}  // namespace
}  // namespace melq
