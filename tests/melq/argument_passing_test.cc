/*
 * Checks how phase report lines are formatted, then what TST_RN1FUN and RN1FUN report while they
 * hand numbers, a pointer and a text buffer along. The fixture makes one example call before each
 * of its tests, which read the console output back through ReportLines, keyed by label. Comparing
 * the values and addresses shown tells arguments that were copied from storage that is shared
 * through a pointer. The last tests call the routines directly with empty, long, high-byte and
 * tightly bounded texts.
 */
#include "melq/routines/argument_passing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "melq/engine/text_buffer.h"
#include "melq/routines/phase_report.h"
#include "tests/melq/report_lines.h"

namespace melq {
namespace {

std::size_t line_count(const std::string& output) {
  return static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n'));
}

TEST(PhaseReportFields, HexAndDecimal) {
  struct Row {
    std::uint32_t bits;
    std::string field;
  };
  // The hexadecimal part is right-aligned in 16 columns before the h, the decimal part in 20 after
  // a blank. The decimal reads the same 32 bits as signed: 0xABCDEF01 is 2882400001, and less 2^32
  // that is -1412567295.
  const Row rows[] = {
      {0, "               0h                    0"},
      {5, "               5h                    5"},
      {bits_of(-1), "        FFFFFFFFh                   -1"},
      {bits_of(65), "              41h                   65"},
      {0x7FFFFFFF, "        7FFFFFFFh           2147483647"},
      {0x80000000, "        80000000h          -2147483648"},
      {0xABCDEF01, "        ABCDEF01h          -1412567295"},
  };
  for (const Row& row : rows) EXPECT_EQ(hex_and_decimal(row.bits), row.field) << row.bits;
}

TEST(PhaseReportFields, CharacterCodeSignedAndUnsigned) {
  struct Row {
    std::string text;
    std::int32_t signed_code, unsigned_code;
  };
  // The two codes part at 128: \x7f is 127 in both, while \xe9 is 233 unsigned and 233 - 256 = -23
  // signed. An empty text gives 0.
  const Row rows[] = {
      {"ABC", 65, 65},     {"", 0, 0},          {" x", 32, 32},        {"\x7f", 127, 127},
      {"\x80", -128, 128}, {"\xe9t", -23, 233}, {"\xff\x01", -1, 255},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(first_char_code(row.text, CharCode::kSigned), row.signed_code) << row.text;
    EXPECT_EQ(first_char_code(row.text, CharCode::kUnsigned), row.unsigned_code) << row.text;
  }
}

TEST(PhaseReportFields, LabelsAndWidths) {
  const PhaseReport report("TST_RN1FUN", 1);
  EXPECT_EQ(report.plain("F1PNTR", 5),
            " TST_RN1FUN(01):   F1PNTR =                5h                    5,\n");
  EXPECT_EQ(report.plain("F1ARG1", bits_of(-1)),
            " TST_RN1FUN(01):   F1ARG1 =         FFFFFFFFh                   -1,\n");
  // The label takes 24 columns, the hexadecimal and decimal field 38 and the comma one, which
  // makes 63; the 1 added is the newline.
  EXPECT_EQ(PhaseReport("RN1FUN", 2).behind("F1ARG3", 303).size(), 63u + 1u);
  EXPECT_EQ(PhaseReport("K1MAIN", 3).address("F1ARG2", 0).substr(0, 24),
            " K1MAIN(03):  &F1ARG2 = ");
  EXPECT_EQ(report.text("F1ARG4", "ABC"),
            " TST_RN1FUN(01):   F1ARG4 = [ABC" + std::string(67, ' ') + "]\n");
  EXPECT_EQ(PhaseReport("RN1FUN", 1).text_again("F1ARG4", ""),
            " RN1FUN(01):  &F1ARG4 = [" + std::string(70, ' ') + "]\n");
  // Ten characters over the 70 columns to which shorter texts are padded: the line grows and the
  // text is not cut.
  const std::string long_text(80, 'L');
  EXPECT_EQ(report.text("F1ARG4", long_text), " TST_RN1FUN(01):   F1ARG4 = [" + long_text + "]\n");
}

// The example call: what each report shows, and where the addresses agree.
class ExampleCall : public ::testing::Test {
 protected:
  // Runs on a newly built fixture for each test, so the changes the call makes to integer and
  // buffer do not carry over. The text has to be stored before the call, as the first reports show
  // it.
  void SetUp() override {
    store_text(buffer, "ABC");
    result = TST_RN1FUN(con, CharCode::kSigned, 1, 2, 3, &integer, buffer);
  }

  console::Console con{"MELQMAIN", ""};
  // A member, like the buffer, so that its address still stands when a test compares it with the
  // one printed during the call.
  std::int32_t integer = 4;
  std::array<char, 100> buffer{};
  std::int32_t result = 0;
};

TEST_F(ExampleCall, ResultAndWhatTheCallerSeesAfterwards) {
  EXPECT_EQ(result, 111111);
  EXPECT_EQ(integer, 33333);
  EXPECT_EQ(text_in(buffer), " HUVlo 2  &z" + std::string(45, ' '));
  EXPECT_EQ(line_count(con.output()), 99u);
}

TEST_F(ExampleCall, ValuesOfEachReport) {
  const ReportLines lines(con.output());
  struct Row {
    std::string label;
    std::int32_t value;
  };
  // Follows one call through its five reports. RN1FUN turns its own F1ARG1 and F1ARG2 into 101 and
  // 202, yet TST_RN1FUN(02) still shows 2 and 3, since the numbers are passed by value. The 303
  // and the leading blank (code 32), written through the pointers, do show there.
  const Row rows[] = {
      {"TST_RN1FUN(01):   F1PNTR", 1},     {"TST_RN1FUN(01):   F1ARG1", 2},
      {"TST_RN1FUN(01):   F1ARG2", 3},     {"TST_RN1FUN(01):  *F1ARG3", 4},
      {"TST_RN1FUN(01):  *F1ARG4", 65},    {"RN1FUN(01):   F1ARG1", 2},
      {"RN1FUN(01):   F1ARG2", 3},         {"RN1FUN(01):  *F1ARG3", 4},
      {"RN1FUN(01):  *F1ARG4", 65},        {"RN1FUN(02):   F1ARG1", 101},
      {"RN1FUN(02):   F1ARG2", 202},       {"RN1FUN(02):  *F1ARG3", 303},
      {"RN1FUN(02):  *F1ARG4", 32},        {"TST_RN1FUN(02):   F1PNTR", 1},
      {"TST_RN1FUN(02):   F1ARG1", 2},     {"TST_RN1FUN(02):   F1ARG2", 3},
      {"TST_RN1FUN(02):  *F1ARG3", 303},   {"TST_RN1FUN(02):  *F1ARG4", 32},
      {"TST_RN1FUN(03):   F1PNTR", 10001}, {"TST_RN1FUN(03):   F1ARG1", 10011},
      {"TST_RN1FUN(03):   F1ARG2", 20022}, {"TST_RN1FUN(03):  *F1ARG3", 33333},
      {"TST_RN1FUN(03):  *F1ARG4", 32},
  };
  for (const Row& row : rows) EXPECT_EQ(lines.number(row.label), bits_of(row.value)) << row.label;

  // Padded to 70 columns; the routines' own texts are 57 characters long.
  const std::string abc = "ABC" + std::string(67, ' ');
  const std::string changed = " Changed 2  &z" + std::string(43 + 13, ' ');
  const std::string hallo = " HUVlo 2  &z" + std::string(45 + 13, ' ');
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"TST_RN1FUN(01)", abc},     {"RN1FUN(01)", abc},       {"RN1FUN(02)", changed},
      {"TST_RN1FUN(02)", changed}, {"TST_RN1FUN(03)", hallo},
  };
  // Each report prints the text twice, under the plain label and under the & label, so five
  // reports give ten lines. Another count ends the test before the lookups.
  ASSERT_EQ(lines.texts.size(), 2 * texts.size());
  for (const auto& [report, text] : texts) {
    EXPECT_EQ(lines.texts.at(report + ":   F1ARG4 = ["), text) << report;
    EXPECT_EQ(lines.texts.at(report + ":  &F1ARG4 = ["), text) << report;
  }
}

TEST_F(ExampleCall, AddressesAgreeWhereTheStorageIsTheSame) {
  const ReportLines lines(con.output());
  const std::string tst[] = {"TST_RN1FUN(01)", "TST_RN1FUN(02)", "TST_RN1FUN(03)"};
  const std::string rn1[] = {"RN1FUN(01)", "RN1FUN(02)"};
  const std::string names[] = {"F1ARG1", "F1ARG2", "F1ARG3", "F1ARG4"};

  // The caller's integer and buffer, in every report of both routines.
  for (const std::string& report : {tst[0], tst[1], tst[2], rn1[0], rn1[1]}) {
    // Without a mark the label shows the pointer itself, which must be the address of the caller's
    // integer and not of a copy.
    EXPECT_EQ(lines.number(report + ":   F1ARG3"), address_bits(&integer)) << report;
    EXPECT_EQ(lines.number(report + ":   F1ARG4"), address_bits(buffer.data())) << report;
  }

  // Each routine's own storage: the same in all its reports, and the two
  // routines' storage apart from each other and from the caller's.
  std::vector<std::uint32_t> own;
  // The first report supplies the address that the two later ones must repeat for the same name.
  for (const std::string& name : {std::string("F1PNTR"), names[0], names[1], names[2], names[3]}) {
    const std::uint32_t address = lines.number(tst[0] + ":  &" + name);
    EXPECT_EQ(lines.number(tst[1] + ":  &" + name), address) << name;
    EXPECT_EQ(lines.number(tst[2] + ":  &" + name), address) << name;
    own.push_back(address);
  }
  for (const std::string& name : names) {
    const std::uint32_t address = lines.number(rn1[0] + ":  &" + name);
    EXPECT_EQ(lines.number(rn1[1] + ":  &" + name), address) << name;
    own.push_back(address);
  }
  own.push_back(address_bits(&integer));
  own.push_back(address_bits(buffer.data()));
  // Eleven addresses are collected: five from TST_RN1FUN, four from RN1FUN and two of the caller.
  // Sorting brings equal ones side by side, so adjacent_find reaches the end just when all differ.
  std::sort(own.begin(), own.end());
  EXPECT_EQ(std::adjacent_find(own.begin(), own.end()), own.end())
      << "two kinds of storage share an address";
}

// Lines 13 and 14 of TST_RN1FUN's reports and 11 and 12 of RN1FUN's are
// 100 and 96 columns long for a text of up to 70 characters.
TEST_F(ExampleCall, TextLineWidths) {
  for (std::size_t start = 0, end; (end = con.output().find('\n', start)) != std::string::npos;
       start = end + 1) {
    const std::string line = con.output().substr(start, end - start);
    if (line.find("= [") == std::string::npos) continue;
    // The label with its opening bracket takes 29 columns with the TST_ prefix and 25 without; 70
    // for the text and one for the closing bracket give 100 and 96.
    EXPECT_EQ(line.size(), line.starts_with(" TST_") ? 100u : 96u) << line;
  }
}

TEST(ArgumentPassing, EmptyAndLongTexts) {
  for (const std::string& text : {std::string(), std::string(90, 'T')}) {
    console::Console con("MELQMAIN", "");
    std::int32_t integer = 0;
    std::array<char, 100> buffer{};
    store_text(buffer, text);
    RN1FUN(con, CharCode::kSigned, 0, 0, &integer, buffer);
    const ReportLines lines(con.output());
    EXPECT_EQ(lines.number("RN1FUN(01):  *F1ARG4"), bits_of(text.empty() ? 0 : 'T'));
    // The empty text becomes 70 blanks; the 90 characters are past that width and get no padding.
    EXPECT_EQ(lines.texts.at("RN1FUN(01):   F1ARG4 = ["),
              text + std::string(text.empty() ? 70 : 0, ' '));
    EXPECT_EQ(lines.texts.at("RN1FUN(01):  &F1ARG4 = ["),
              lines.texts.at("RN1FUN(01):   F1ARG4 = ["));
  }
}

// A text beginning with a byte above 127 shows its code by the profile's
// rule, whatever the compiler does with plain char.
TEST(ArgumentPassing, CodeOfAByteAbove127) {
  struct Row {
    CharCode char_code;
    std::string line;
  };
  // The byte \xe9 widens to FFFFFFE9h when signed, which is -23, and to E9h when unsigned, which
  // is 233.
  const Row rows[] = {
      {CharCode::kSigned, " RN1FUN(01):  *F1ARG4 =         FFFFFFE9h                  -23,"},
      {CharCode::kUnsigned, " RN1FUN(01):  *F1ARG4 =               E9h                  233,"},
  };
  for (const Row& row : rows) {
    console::Console con("MELQMAIN", "");
    std::int32_t integer = 0;
    std::array<char, 64> buffer{};
    store_text(buffer, "\xe9t\xe9");
    RN1FUN(con, row.char_code, 0, 0, &integer, buffer);
    EXPECT_NE(con.output().find(row.line + "\n"), std::string::npos) << row.line;
  }
}

// A buffer smaller than the 58 bytes the routines write receives what it
// holds, with its zero byte, and nothing beyond it is touched.
TEST(ArgumentPassing, SmallBufferIsWrittenWithinItsSize) {
  std::array<char, 24> storage;
  storage.fill('#');
  // The routines are given the first 10 of 24 bytes; the 14 behind them keep their '#' unless
  // something writes past the span.
  const std::span<char> buffer(storage.data(), 10);
  store_text(buffer, "AB");
  console::Console con("MELQMAIN", "");
  std::int32_t integer = 0;
  EXPECT_EQ(TST_RN1FUN(con, CharCode::kSigned, 0, 0, 0, &integer, buffer), 111111);
  // Nine characters of the text and the zero byte fill the ten bytes exactly.
  EXPECT_EQ(text_in(buffer), " HUVlo 2 ");
  EXPECT_EQ(std::string(storage.data() + 10, 14), std::string(14, '#'));
  EXPECT_EQ(line_count(con.output()), 99u);
}

}  // namespace
}  // namespace melq
