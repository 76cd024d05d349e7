#include "routines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace torv {
namespace {

TEST(ValueCopy, PlainArguments) {
  std::int32_t a = 0, b = 0, c = 0, d1 = 11, d2 = 22, d3 = 33, d4 = 44;
  EXPECT_EQ(IS4(a, b, c, d1, d2, d3, d4), 11);
  EXPECT_EQ(a, 22);
  EXPECT_EQ(b, 33);
  EXPECT_EQ(c, 44);
  a = b = c = 0;
  EXPECT_EQ(I04ST4(a, b, c, d1, d2, d3, d4), 11);
  EXPECT_EQ(a, 22);
  EXPECT_EQ(b, 33);
  EXPECT_EQ(c, 44);
}

TEST(ValueCopy, OneVariableAsFirstOutputAndFirstInput) {
  // IS4 returns the value on entry; I04ST4 the value after its stores.
  std::int32_t x = 11, b = 0, c = 0, d2 = 22, d3 = 33, d4 = 44;
  EXPECT_EQ(IS4(x, b, c, x, d2, d3, d4), 11);
  EXPECT_EQ(x, 22);
  x = 11;
  EXPECT_EQ(I04ST4(x, b, c, x, d2, d3, d4), 22);
  EXPECT_EQ(x, 22);
}

TEST(ValueCopy, I04ST4StoresFromTheLastOutput) {
  // One variable as I04VA4 and I04DA2: I04VA2 then receives I04DA4.
  std::int32_t a = 0, b = 0, x = 22, d1 = 11, d3 = 33, d4 = 44;
  EXPECT_EQ(I04ST4(a, b, x, d1, x, d3, d4), 11);
  EXPECT_EQ(a, 44);
  EXPECT_EQ(b, 33);
  EXPECT_EQ(x, 44);
  // IS4 stores from the first output, so its IVALU2 gets the old value.
  a = b = 0;
  x = 22;
  EXPECT_EQ(IS4(a, b, x, d1, x, d3, d4), 11);
  EXPECT_EQ(a, 22);
  EXPECT_EQ(x, 44);
}

Text1024 text(const std::string& s) {
  Text1024 t;
  t.fill(' ');
  std::copy(s.begin(), s.end(), t.begin());
  return t;
}

std::vector<std::string> run_thrfun(std::vector<std::int32_t> v, Text1024 nam = text(""),
                                    std::int32_t* result = nullptr) {
  console::Console con{std::string()};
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
  EXPECT_EQ(lines[24].substr(31, 24), std::string(9, ' ') + "100" + std::string(11, ' ') + "2");
  for (std::size_t i : {9, 10, 12, 13, 16, 17, 19, 20}) EXPECT_EQ(lines[i].size(), 148u);
}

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
  long_name[140] = 'Z';
  std::vector<std::string> lines =
      run_thrfun({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, text(long_name));
  EXPECT_EQ(lines[9], " TN[" + long_name.substr(0, 141) + "]TN");
  EXPECT_EQ(lines[16], " THRNAM = [" + long_name.substr(0, 134) + "]TN");
}

}  // namespace
}  // namespace torv
