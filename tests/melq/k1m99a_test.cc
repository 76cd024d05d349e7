/*
 * Drives K1M99A from scripted input and checks what it prints, what it leaves in the program's
 * fields and when it stops. A helper makes the whole call in its constructor and keeps console,
 * program and result for the test to look at. The scripts give menu codes in the order they are
 * read, with 99 to leave a menu, then a word and a last number for the closing dialog. The tests
 * of codes 8, 9 and 10 cut the output of one code out of the run and compare it in detail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "console/console.h"
#include "melq/engine/reads.h"
#include "melq/engine/screen.h"
#include "melq/main/MELQMAIN.h"
#include "melq/modules/MELQM99A.h"
#include "melq/routines/phase_report.h"
#include "notation/language.h"
#include "tests/melq/report_lines.h"

namespace melq {
namespace {

const std::string kEntry =
    " Menu: K1.MN.mn.mn.mn \n Menu: K1.MN.mn.mn.mn \nHallo Hallo 001 !\n Menu:  K1.MN.mn.mn.mn \n";

// One call of K1M99A on `input`, with the language in force before it.
struct K1M99ARun {
  // The language and the mark 55 are set before the call, so that a test can see whether K1M99A
  // changes them.
  explicit K1M99ARun(std::string input, std::int32_t language = 0)
      : con("MELQMAIN", std::move(input)) {
    program.K1LANG = language;
    program.K1MEN3 = 55;
    result = K1M99A(program, 100111, 100222);
  }
  const std::string& out() const { return con.output(); }
  // The text between the first occurrence of `from` (excluded) and the
  // following `to`.
  std::string between(const std::string& from, const std::string& to) const {
    // EXPECT is used because gtest's ASSERT macros need a function that returns void.
    const std::size_t start = out().find(from);
    EXPECT_NE(start, std::string::npos) << from;
    const std::size_t end = out().find(to, start + from.size());
    EXPECT_NE(end, std::string::npos) << to;
    return out().substr(start + from.size(), end - start - from.size());
  }

  console::Console con;
  // Built from con, which must therefore stay declared before it: members are initialised in
  // declaration order.
  Melq program{con, 200701, 333333};
  std::int32_t result = -1;
};

std::size_t line_count(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(K1M99A, EntryIsInEnglishWhateverTheLanguageBefore) {
  // 7 lies outside the 0 to 2 that the settings codes choose; it too gives way to 0 at entry.
  for (std::int32_t language : {0, 1, 2, 7}) {
    const K1M99ARun run("99 w 7", language);
    EXPECT_TRUE(run.out().starts_with(kEntry +
                                      k1m99a_screens().level1.text(notation::Language::kEnglish) +
                                      "\n K1MEN1 (Inputs) = 99         \n\n"))
        << language;
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.program.K1LANG, 0);
    EXPECT_EQ(run.program.K1MEN1, 99);
    EXPECT_EQ(run.program.K1MEN3, 55);  // not touched
    EXPECT_EQ(run.program.K1MEN4, 7);
  }
}

TEST(K1M99A, LanguageChosenInItsSettingsMenuStays) {
  // 0 opens K1.00, 12 chooses French, the first 99 leaves that menu and the second the main one; w
  // and 7 answer the closing dialog.
  const K1M99ARun run("0 12 99 99 w 7");
  EXPECT_EQ(run.program.K1LANG, 2);
  EXPECT_EQ(run.program.K1MEN2, 99);
  EXPECT_NE(run.out().find("\n K1MEN2 (Inputs) = 99         \n\n Menu:  K1.MN.mn.mn.mn \n" +
                           k1m99a_screens().level1.text(notation::Language::kFrench)),
            std::string::npos);
}

// The closing dialog's word goes into the 1,024-character buffer F1ARG4:
// a longer word is cut to 1,023 characters, its rest taken, and the last
// number read with the prefix read.
TEST(K1M99A, ClosingDialogWordLimit) {
  // 1023 just fits, 1024 is the first length to lose a character, and 5000 has a long rest. Were
  // that rest left in the input, the read meant for 0x1f (31) would meet a w instead.
  for (const std::size_t length : {std::size_t{1023}, std::size_t{1024}, std::size_t{5000}}) {
    const K1M99ARun run("99 " + std::string(length, 'w') + " 0x1f");
    EXPECT_TRUE(run.out().ends_with("\n Text Ausgabe = [" + std::string(1023, 'w') +
                                    "]\n\n Nun  Beenden = "))
        << length;
    EXPECT_EQ(run.program.K1MEN4, 31);
    EXPECT_EQ(run.result, 0);
  }
}

TEST(K1M99A, ReadThatFindsNoNumberStops) {
  // K1M99ARun cannot serve here because its constructor would throw and leave no object; this
  // console outlives the Stop and keeps what was printed before it.
  console::Console con("MELQMAIN", "9 8 x");
  Melq program(con, 200701, 333333);
  EXPECT_THROW(K1M99A(program, 0, 0), console::Stop);
  EXPECT_NE(con.output().find(" K1MAIN(03):  &F1ARG4 = [ABCDEFGH"), std::string::npos);
}

// Code 8: three phase reports of 17 lines each on four locals.
TEST(K1M99A, Code8PhaseReports) {
  const K1M99ARun run("9 8 99 99 w 7");
  const std::string reports = run.between(" Menu:  K1.09.08.MN.mn \n" + rule_pair(), "\n#");
  EXPECT_EQ(line_count(reports), 3u * 17u);
  const ReportLines lines(reports);
  // Nine numeric lines per report: F1ARG1 to F1ARG4, *F1ARG4 and the four & addresses. The text
  // lines are kept apart, in texts.
  EXPECT_EQ(lines.numbers.size(), 3u * 9u);
  std::set<std::uint32_t> addresses;
  for (const std::string phase : {"K1MAIN(01):", "K1MAIN(02):", "K1MAIN(03):"}) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(lines.number(phase + "   F1ARG1"), 11u);
    EXPECT_EQ(lines.number(phase + "   F1ARG2"), 22u);
    EXPECT_EQ(lines.number(phase + "   F1ARG3"), 33u);
    EXPECT_EQ(lines.number(phase + "  *F1ARG4"), 65u);
    // Equal, as for an array, whose own address is that of its first element.
    EXPECT_EQ(lines.number(phase + "   F1ARG4"), lines.number(phase + "  &F1ARG4"));
    for (const std::string name : {"  &F1ARG1", "  &F1ARG2", "  &F1ARG3", "  &F1ARG4"}) {
      EXPECT_EQ(lines.number(phase + name), lines.number("K1MAIN(01):" + name));
      addresses.insert(lines.number(phase + name));
    }
    const std::string text = phase == std::string("K1MAIN(03):") ? "ABCDEFGH" : "ABCDEF";
    EXPECT_EQ(lines.texts.at(phase + "   F1ARG4 = ["), text + std::string(70 - text.size(), ' '));
    EXPECT_EQ(lines.texts.at(phase + "  &F1ARG4 = ["), text + std::string(70 - text.size(), ' '));
  }
  EXPECT_EQ(addresses.size(), 4u) << "F1ARG1 to F1ARG4 are four variables";
}

// Codes 9 and 10: four call blocks of 31, 31, 31 and 13 lines, then one of
// 13; a second run of the test prints the same.
TEST(K1M99A, CallBlocks) {
  const K1M99ARun run("9 9 10 9 99 99 w 7");
  const std::string screen = k1m99a_screens().first_tests.text(notation::Language::kEnglish);
  // The cut ends at the first menu screen after the heading, so code9 is the output of the first
  // of the two runs of code 9.
  const std::string code9 = run.between(" Menu:  K1.09.09.MN.mn \n" + rule_pair(), screen);
  const std::string code10 = run.between(" Menu:  K1.09.10.MN.mn \n" + rule_pair(), screen);
  EXPECT_EQ(line_count(code9), 3u * 31u + 13u);
  EXPECT_EQ(line_count(code10), 13u);
  const std::size_t first_run = run.out().find(code9);
  EXPECT_NE(run.out().find(code9, first_run + code9.size()), std::string::npos)
      << "a second run of the test prints the same";

  struct Block {
    std::string first_line;
    std::size_t header_lines, header_width;
    std::string first_numbers;
    std::size_t text_groups;
  };
  const Block blocks[] = {
      {" ERROR2 = CPP_OP9THR(", 11, 65,
       "     11                   12,     13,     14,     15,     16,", 1},
      {" ERROR2 = CPP_RN9THR(", 11, 70,
       "    101                  102,    103,    104,    105,    106,", 1},
      {" ERROR2 = TST_RN9THR(", 11, 70,
       "   1001                 1002,   1003,   1004,   1005,   1006,", 1},
      {" ERROR2 = XXX_THRFUN(", 3, 70,
       "  10001                 1002,    103,    104,    105,    106,", 2},
  };
  // Walks through code9 block by block: the header lines, the number lines up to an empty line,
  // then each text group up to its own empty line. A wrong first line ends the test, since the
  // later positions depend on it.
  std::size_t at = 0;
  for (const Block& block : blocks) {
    SCOPED_TRACE(block.first_line);
    ASSERT_EQ(code9.compare(at, block.first_line.size(), block.first_line), 0);
    for (std::size_t i = 0; i < block.header_lines; ++i) {
      const std::size_t end = code9.find('\n', at);
      EXPECT_EQ(end - at, block.header_width) << code9.substr(at, end - at);
      at = end + 1;
    }
    EXPECT_EQ(code9.compare(at, block.first_numbers.size() + 1, block.first_numbers + "\n"), 0)
        << code9.substr(at, 80);
    at = code9.find("\n\n", at) + 2;  // the empty line after the number lines
    for (std::size_t i = 0; i < block.text_groups; ++i) at = code9.find("\n\n", at) + 2;
  }
  // The four blocks must use up the output, with nothing printed after the last one.
  EXPECT_EQ(at, code9.size());
  // The first number is right-aligned in 20 columns, so the ten digits of 1000000031 end where
  // 9001 does.
  EXPECT_NE(code9.find("\n          1000000031,     32,     33,     34,     35,     36,\n"),
            std::string::npos);
  EXPECT_NE(code9.find("\n                9001,   9002,   9003,   9004,   9005,   9006,\n"),
            std::string::npos);
  EXPECT_NE(code9.find("\n TH9NAM[" + std::string(120, ' ') + "]T9N \n"), std::string::npos);
  EXPECT_NE(code9.find("\n TH8DAT[" + std::string(120, ' ') + "]T8D\n"), std::string::npos);
  // From the line after the differing function name on, the single block of code 10 must equal the
  // last block of code 9, twelve lines in each.
  EXPECT_EQ(code10.substr(code10.find('\n', code10.find("XXX_K1FUNC")) + 1),
            code9.substr(code9.find('\n', code9.find("XXX_THRFUN")) + 1));
}

}  // namespace
}  // namespace melq
