#include "melq/routines/routines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "melq/engine/text_buffer.h"

namespace melq {
namespace {

using Text = std::array<char, 64>;

// The array starts zeroed, so the bytes behind the stored text are zero. Its 64 bytes have room
// for the 58 characters and the zero byte that a routine writes, so the changed texts arrive here
// uncut.
Text text(std::string_view s) {
  Text t{};
  store_text(t, s);
  return t;
}

// Keeps empty lines, because the tests count them: "a\n\nb\n" gives "a", "" and "b". Text after
// the last line end is not returned but fails the check below; an empty output gives no lines and
// passes.
std::vector<std::string> lines_of(const std::string& output) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(output.substr(start, end - start));
  }
  EXPECT_EQ(start, output.size()) << "output does not end with a line end";
  return lines;
}

// The caller's variables of one thread-entry call, each its own.
struct Caller {
  // Passes the members in the parameter order of ThreadEntry. The routine writes into these
  // members, so a test reads the results from the same Caller afterwards and needs a new one for
  // each routine to start from the initial values.
  std::int32_t call(ThreadEntry* routine, console::Console& con) {
    return routine(con, THRNUM, THRDUM, THRAR1, THRAR2, THRAR3, Q1CTRL, TH0NUM, TH0FND, THRAR4,
                   THRAR5, THRAR6, R1CTRL, TMMPTR, THRNAM, THRDAT, NAMSTR, DATSTR);
  }
  std::int32_t THRNUM = 0, THRDUM = 0, THRAR1 = 0, THRAR2 = 0, THRAR3 = 0, Q1CTRL = 0;
  std::int32_t TH0NUM = 0, TH0FND = 0, THRAR4 = 0, THRAR5 = 0, THRAR6 = 0, R1CTRL = 0;
  std::int32_t TMMPTR = 0;
  Text THRNAM = text("A"), THRDAT = text("B"), NAMSTR = text("C"), DATSTR = text("D");
};

const std::string kGeaendert111 = " Geaendert 111 !" + std::string(42, ' ');
const std::string kGeaendert222 = " Geaendert 222 !" + std::string(42, ' ');
const std::string kTh1Text = " TH1FUN: Geaendert THRNAM !" + std::string(31, ' ');
const std::string kTh2Text = " TH2FUN: Geaendert THRNAM !" + std::string(31, ' ');
// Text lines of the example arguments: the text in 120 columns.
const std::string kThrnamA = " THRNAM[A" + std::string(119, ' ') + "]TNA";
const std::string kThrdatB = " THRDAT[B" + std::string(119, ' ') + "]TDA";

// What each routine prints around its blocks and what it leaves behind, for
// all integers 0 and the texts A, B, C, D.
TEST(ThreadEntry, EachRoutineWithTheExampleArguments) {
  struct Row {
    std::string name;
    ThreadEntry* routine;
    std::size_t empty_lines_before;  // before the start line
    std::string first_label, second_label;
    std::string THRNAM, THRDAT;
    std::int32_t THRAR1, THRAR2, TH0FND;
    std::string THRNAM_line, THRDAT_line;  // in the second block
  };
  const Row rows[] = {
      {"THRFUN", THRFUN, 2, "X01_THRFUN", "X02_THRFUN", kGeaendert111, kGeaendert222, 11111, 22222,
       0, " THRNAM[ Geaendert 111 !" + std::string(104, ' ') + "]TNA",
       " THRDAT[ Geaendert 222 !" + std::string(104, ' ') + "]TDA"},
      {"TH1FUN", TH1FUN, 2, "X11_TH1FUN", "X12_TH1FUN", kTh1Text, kTh1Text, 11111, 22222, 0,
       " THRNAM[ TH1FUN: Geaendert THRNAM !" + std::string(93, ' ') + "]TNA",
       " THRDAT[ TH1FUN: Geaendert THRNAM !" + std::string(93, ' ') + "]TDA"},
      {"TH2FUN", TH2FUN, 1, "X21_TH2FUN", "X22_TH2FUN", kTh2Text, kTh2Text, 11111, 22222, 0,
       " THRNAM[ TH2FUN: Geaendert THRNAM !" + std::string(93, ' ') + "]TNA",
       " THRDAT[ TH2FUN: Geaendert THRNAM !" + std::string(93, ' ') + "]TDA"},
      {"TH3FUN", TH3FUN, 1, "X31_TH3FUN", "X32_T32FUN", "A", "B", 0, 0, 13, kThrnamA, kThrdatB},
      {"TH4FUN", TH4FUN, 1, "X41_TH4FUN", "X42_T42FUN", "A", "B", 0, 0, 14, kThrnamA, kThrdatB},
  };
  // Widths of the 13 lines of an argument block.
  const std::size_t widths[] = {70, 70, 70, 61, 61, 29, 0, 132, 132, 0, 132, 132, 0};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    console::Console con("MELQMAIN", "");
    Caller c;
    EXPECT_EQ(c.call(row.routine, con), 123456);
    const std::vector<std::string> lines = lines_of(con.output());
    const std::size_t b = row.empty_lines_before;  // the start line
    ASSERT_EQ(lines.size(), b + 30);
    for (std::size_t i = 0; i < b; ++i) EXPECT_EQ(lines[i], "");
    EXPECT_EQ(lines[b], " Start of " + row.name + "( ... ) ");
    EXPECT_EQ(lines[b + 1], "");
    EXPECT_EQ(lines[b + 28], " End of " + row.name + "( ... ) ");
    EXPECT_EQ(lines[b + 29], "");
    const std::size_t first = b + 2, second = b + 15;
    for (std::size_t i = 0; i < 13; ++i) {
      EXPECT_EQ(lines[first + i].size(), widths[i]) << lines[first + i];
      EXPECT_EQ(lines[second + i].size(), widths[i]) << lines[second + i];
    }
    EXPECT_EQ(lines[first], " ERROR2 = " + row.first_label +
                                "( THRNUM,*THRDUM,*THRAR1,*THRAR2,*THRAR3,       //");
    EXPECT_EQ(lines[second].substr(0, 21), " ERROR2 = " + row.second_label + "(");
    EXPECT_EQ(lines[first + 3], " 123456                    0,      0,      0,      0,      0,");
    EXPECT_EQ(lines[first + 7], kThrnamA);
    EXPECT_EQ(lines[second + 7], row.THRNAM_line);
    EXPECT_EQ(lines[second + 8], row.THRDAT_line);
    EXPECT_EQ(lines[second + 10], " NAMSTR[C" + std::string(119, ' ') + "]NAM");
    EXPECT_EQ(lines[second + 11], " TH8DAT[D" + std::string(119, ' ') + "]DAT");

    EXPECT_EQ(text_in(c.THRNAM), row.THRNAM);
    EXPECT_EQ(text_in(c.THRDAT), row.THRDAT);
    EXPECT_EQ(c.THRAR1, row.THRAR1);
    EXPECT_EQ(c.THRAR2, row.THRAR2);
    EXPECT_EQ(c.TH0FND, row.TH0FND);
    EXPECT_EQ(text_in(c.NAMSTR), "C");
    EXPECT_EQ(text_in(c.DATSTR), "D");
  }
}

TEST(ThreadEntry, SharedIntegerAndBuffersShowTheLaterChange) {
  console::Console con("MELQMAIN", "");
  Caller c;
  std::int32_t shared = 0;
  Text buffer = text("A");
  THRFUN(con, 0, c.THRDUM, shared, shared, c.THRAR3, 0, 0, c.TH0FND, c.THRAR4, c.THRAR5, c.THRAR6,
         0, 0, buffer, buffer, buffer, c.DATSTR);
  EXPECT_EQ(shared, 22222);
  EXPECT_EQ(text_in(buffer), kGeaendert222);
  const std::vector<std::string> lines = lines_of(con.output());
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[4 + 3], " 123456                    0,      0,      0,      0,      0,");
  EXPECT_EQ(lines[17 + 3], " 123456                    0,      0,  22222,  22222,      0,");
  const std::string field = " Geaendert 222 !" + std::string(104, ' ');
  EXPECT_EQ(lines[17 + 7], " THRNAM[" + field + "]TNA");
  EXPECT_EQ(lines[17 + 8], " THRDAT[" + field + "]TDA");
  EXPECT_EQ(lines[17 + 10], " NAMSTR[" + field + "]NAM");
}

// TH3FUN's two blocks differ in their label and in the integer behind
// TH0FND, which here is also the one behind THRAR4.
TEST(ThreadEntry, Th3funChangesOnlyTh0fnd) {
  console::Console con("MELQMAIN", "");
  Caller c;
  std::int32_t shared = 8;
  TH3FUN(con, 1, c.THRDUM, c.THRAR1, c.THRAR2, c.THRAR3, 6, 7, shared, shared, c.THRAR5, c.THRAR6,
         12, 13, c.THRNAM, c.THRDAT, c.NAMSTR, c.DATSTR);
  EXPECT_EQ(shared, 13);
  const std::vector<std::string> lines = lines_of(con.output());
  ASSERT_EQ(lines.size(), 31u);
  for (std::size_t i = 0; i < 13; ++i) {
    std::string expected = lines[3 + i];
    if (i == 0) expected.replace(10, 10, "X32_T32FUN");
    if (i == 4) expected = "                   6,      7,     13,     13,      0,      0,";
    EXPECT_EQ(lines[16 + i], expected) << i;
  }
  EXPECT_EQ(lines[3 + 4], "                   6,      7,      8,      8,      0,      0,");
}

TEST(ThreadEntry, WideValuesPushTheLineRight) {
  console::Console con("MELQMAIN", "");
  Caller c;
  c.THRNUM = 12345678;
  c.THRAR3 = -1000000;
  c.Q1CTRL = -2147483647 - 1;
  c.R1CTRL = 1;
  c.TMMPTR = 99999999;
  c.call(TH4FUN, con);
  const std::vector<std::string> lines = lines_of(con.output());
  EXPECT_EQ(lines[3 + 3], " 123456              12345678,      0,      0,      0,-1000000,");
  EXPECT_EQ(lines[3 + 4], "         -2147483648,      0,      0,      0,      0,      0,");
  EXPECT_EQ(lines[3 + 5], "                   1,99999999,");
}

TEST(ThreadEntry, LongTextsArePrintedWhole) {
  console::Console con("MELQMAIN", "");
  Caller c;
  std::array<char, 200> long_text{};
  store_text(long_text, std::string(150, 'n'));
  TH3FUN(con, 0, c.THRDUM, c.THRAR1, c.THRAR2, c.THRAR3, 0, 0, c.TH0FND, c.THRAR4, c.THRAR5,
         c.THRAR6, 0, 0, c.THRNAM, c.THRDAT, long_text, c.DATSTR);
  EXPECT_NE(con.output().find("\n NAMSTR[" + std::string(150, 'n') + "]NAM\n"), std::string::npos);
}

// A buffer smaller than the 59 bytes the routine writes receives what it
// holds, with its zero byte, and nothing beyond it is touched.
TEST(ThreadEntry, SmallBuffersAreWrittenWithinTheirSize) {
  std::array<char, 30> storage;
  storage.fill('#');
  const std::span<char> small(storage.data(), 10);
  store_text(small, "A");
  console::Console con("MELQMAIN", "");
  Caller c;
  TH1FUN(con, 0, c.THRDUM, c.THRAR1, c.THRAR2, c.THRAR3, 0, 0, c.TH0FND, c.THRAR4, c.THRAR5,
         c.THRAR6, 0, 0, small, c.THRDAT, c.NAMSTR, c.DATSTR);
  EXPECT_EQ(text_in(small), " TH1FUN: ");
  EXPECT_EQ(std::string(storage.data() + 10, 20), std::string(20, '#'));
  EXPECT_EQ(text_in(c.THRDAT), kTh1Text);
}

TEST(TextPrinters, FieldOf30Columns) {
  struct Row {
    std::string text, field;
  };
  const Row rows[] = {
      {"abc", "abc" + std::string(27, ' ')},
      {"", std::string(30, ' ')},
      {std::string(30, '3'), std::string(30, '3')},
      {std::string(45, '4'), std::string(45, '4')},
  };
  for (const Row& row : rows) {
    console::Console con("MELQMAIN", "");
    STRTST(con, row.text);
    ST1FUN(con, row.text);
    EXPECT_EQ(con.output(),
              "\n STRTST: [" + row.field + "] (s) !\n\n S1FUN: [" + row.field + "] (s) !\n");
  }
}

// The three targets of one call are a, b, c or the same integer twice or
// thrice; the stores go fourth, third, second, so the later one wins.
TEST(ValueCopy, StoreOrderAndResult) {
  struct Row {
    std::array<std::size_t, 3> targets;  // indices into the caller's integers
    std::array<std::int32_t, 3> after;
  };
  const Row rows[] = {
      {{0, 1, 2}, {2, 3, 4}},  {{0, 0, 0}, {2, -9, -9}}, {{0, 1, 0}, {2, 3, -9}},
      {{0, 0, 1}, {2, 4, -9}}, {{0, 1, 1}, {2, 3, -9}},  {{2, 1, 0}, {4, 3, 2}},
  };
  for (const Row& row : rows) {
    for (const auto copy : {I04ST4, IS4FUN}) {
      // Set anew for each function, so that -9 marks an integer no store has reached. With targets
      // {0, 0, 1}, 4 goes to v[1], then 3 and 2 go to v[0], leaving {2, 4, -9}.
      std::array<std::int32_t, 3> v = {-9, -9, -9};
      const std::int32_t result =
          copy(v[row.targets[0]], v[row.targets[1]], v[row.targets[2]], 1, 2, 3, 4);
      EXPECT_EQ(result, 1);
      EXPECT_EQ(v, row.after) << row.targets[0] << row.targets[1] << row.targets[2];
    }
  }
}

}  // namespace
}  // namespace melq
