/*
 * Calls the store routines IS4 and I04ST4 and the printing routine THRFUN directly and compares
 * what they leave behind. The store routines run from one table in which arguments may share a
 * variable, so the order of the stores shows in the result. THRFUN writes to a console, so
 * run_thrfun gives it a new one for each call and returns the output split into lines. The tests
 * then pick lines by index and fields by column, so an added or dropped line shifts what follows.
 */
#include "torv/routines/routines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace torv {
namespace {

// The seven arguments of one call are seven variables, or one variable in two
// places. IS4 stores IDATA2 to IDATA4 into IVALU2 to IVALU4 in that order and
// returns IDATA1 as it was on entry; I04ST4 stores from the last one and
// returns I04DA1 as it is after its stores. The later store wins.
TEST(ValueCopy, StoreOrderAndResult) {
  using Routine = std::int32_t (*)(std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&,
                                   std::int32_t&, std::int32_t&, std::int32_t&);
  struct Row {
    const char* name;
    Routine routine;
    std::array<std::size_t, 7> slots;  // the variable of each argument
    std::int32_t result;
    std::array<std::int32_t, 7> after;
  };
  const Row rows[] = {
      {"IS4 plain", IS4, {0, 1, 2, 3, 4, 5, 6}, 11, {22, 33, 44, 11, 22, 33, 44}},
      {"I04ST4 plain", I04ST4, {0, 1, 2, 3, 4, 5, 6}, 11, {22, 33, 44, 11, 22, 33, 44}},
      // One variable as the first output and the first input.
      {"IS4 IVALU2=IDATA1", IS4, {3, 1, 2, 3, 4, 5, 6}, 11, {-9, 33, 44, 22, 22, 33, 44}},
      {"I04ST4 I04VA2=I04DA1", I04ST4, {3, 1, 2, 3, 4, 5, 6}, 22, {-9, 33, 44, 22, 22, 33, 44}},
      // One variable as the last output and the second input.
      {"IS4 IVALU4=IDATA2", IS4, {0, 1, 4, 3, 4, 5, 6}, 11, {22, 33, -9, 11, 44, 33, 44}},
      {"I04ST4 I04VA4=I04DA2", I04ST4, {0, 1, 4, 3, 4, 5, 6}, 11, {44, 33, -9, 11, 44, 33, 44}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set anew for each row. The -9 marks a variable that no store reached: with slots {3, 1, 2,
    // ...} the first output is v[3], so v[0] is still -9 afterwards.
    std::array<std::int32_t, 7> v = {-9, -9, -9, 11, 22, 33, 44};
    auto arg = [&](std::size_t i) -> std::int32_t& { return v[row.slots[i]]; };
    EXPECT_EQ(row.routine(arg(0), arg(1), arg(2), arg(3), arg(4), arg(5), arg(6)), row.result);
    EXPECT_EQ(v, row.after);
  }
}

// Pads with blanks to the full length of the array. The copy is bounded by s alone, so s must fit.
Text1024 text(const std::string& s) {
  Text1024 t;
  t.fill(' ');
  std::copy(s.begin(), s.end(), t.begin());
  return t;
}

// Needs at least 13 numbers in v. Empty lines are kept as empty strings, and `result` may be null
// when only the output matters.
std::vector<std::string> run_thrfun(std::vector<std::int32_t> v, Text1024 nam = text(""),
                                    std::int32_t* result = nullptr) {
  console::Console con{"TORVMAIN", std::string()};
  Text1024 dat = text(""), ns = text(""), ds = text("");
  std::int32_t r = THRFUN(con, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                          v[11], v[12], nam, dat, ns, ds);
  if (result) *result = r;
  std::vector<std::string> lines;
  std::istringstream in(con.output());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Thrfun, ArgumentsOneToThirteen) {
  std::int32_t result = 0;
  std::vector<std::string> lines =
      run_thrfun({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, text(""), &result);
  EXPECT_EQ(result, 110011);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " ERROR2 =     THRFUN(THRNUM,THRDUM,THRAR1,THRAR2,THRAR3,       & !!");
  EXPECT_EQ(lines[4], "              R1CTRL,TMMPTR,THRNAM,THRDAT,NAMSTR,DATSTR)         !!");
  EXPECT_EQ(lines[5], " 110011" + std::string(13, ' ') + "   0001   0002   0003   0004   0005");
  EXPECT_EQ(lines[6], std::string(9, ' ') + " 0000000006   0007   0008   0009   0010   0011");
  EXPECT_EQ(lines[7], std::string(9, ' ') + " 0000000012   000000000000000013");
  EXPECT_EQ(lines[9], " TN[" + std::string(141, ' ') + "]TN");
  EXPECT_EQ(lines[16], " THRNAM = [" + std::string(134, ' ') + "]TN");
  EXPECT_EQ(lines[22], " THRFUN: SLPTIM,SLPCNT,SLPEND =" + std::string(9, ' ') + "100" +
                           std::string(11, ' ') + "0" + std::string(11, ' ') + "3");
  // The label takes 31 columns and each number 12, so this compares the first two numbers and
  // leaves the third out.
  EXPECT_EQ(lines[24].substr(31, 24), std::string(9, ' ') + "100" + std::string(11, ' ') + "2");
  // Both labels fill the same width: 4 + 141 + 3 and 11 + 134 + 3 are each 148.
  for (std::size_t i : {9, 10, 12, 13, 16, 17, 19, 20}) EXPECT_EQ(lines[i].size(), 148u);
}

// In a 7-column field 9999999 just fits, while 12345678 and -1000000 need eight and become seven
// asterisks each, 14 in a row. INT32_MIN has no positive counterpart in 32 bits, so its digits
// come out right only if the magnitude is formed in a wider or unsigned type.
TEST(Thrfun, FieldsThatOverflowOrCarryASign) {
  std::vector<std::string> lines =
      run_thrfun({-5, 12345678, -1000000, 9999999, 0, INT32_MIN, 0, 0, 0, 0, 0, 0, INT32_MIN});
  EXPECT_EQ(lines[5].substr(20), "  -0005**************9999999   0000");
  EXPECT_EQ(lines[6].substr(9, 11), "-2147483648");
  EXPECT_EQ(lines[7].substr(9), " 0000000000  -000000002147483648");
}

TEST(Thrfun, TextsAreShownAsStoredAndCut) {
  std::string long_name(200, 'n');
  long_name[0] = ' ';
  // Index 140 is the last of the 141 characters shown, so a cut one column short would lose the Z.
  // The leading blank shows that nothing is trimmed.
  long_name[140] = 'Z';
  std::vector<std::string> lines =
      run_thrfun({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, text(long_name));
  EXPECT_EQ(lines[9], " TN[" + long_name.substr(0, 141) + "]TN");
  EXPECT_EQ(lines[16], " THRNAM = [" + long_name.substr(0, 134) + "]TN");
}

}  // namespace
}  // namespace torv
