// Whole runs of the program on an in-memory console, for inputs too large to
// keep as transcripts.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "melq/engine/reads.h"
#include "melq/main/MELQMAIN.h"
#include "melq/modules/MELQM99A.h"
#include "melq/modules/module_menus.h"

namespace melq {
namespace {

// Built once and shared by the two tests that need a word far longer than the 2,559 characters
// kept.
const std::string kHugeWord(10'000'000, 'w');

// Words under 70 characters are shown padded to 70, so x comes back with 69 blanks after it;
// longer ones appear as they are.
std::string echo_of(std::string word) {
  if (word.size() < 70) word.resize(70, ' ');
  return "\n Text Ausgabe = [" + word + "]\n\n Nun  Beenden = ";
}

bool ends_with(const std::string& text, const std::string& tail) {
  // The size test has to come first, as the unsigned subtraction below would wrap for a text
  // shorter than the tail.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(MelqProgram, HugeWordInMainIsCutAndTheDialogEnds) {
  console::Console con("MELQMAIN", "99 " + kHugeWord + " 7\n");
  Melq program(con, 200701, 333333);
  EXPECT_EQ(MELQMAIN(program), 0);
  EXPECT_TRUE(ends_with(con.output(), echo_of(std::string(2559, 'w'))));
  EXPECT_EQ(program.K1MEN4, 7);
  EXPECT_EQ(con.errors(), "");
}

// The rest of the huge word is taken, so the module's last read and then
// menu K1.00 see the numbers after it.
TEST(MelqProgram, HugeWordInAModuleIsCutAndTheMenusGoOn) {
  // 0 and 4 lead to a module, 99 leaves its menu, and the huge word and 12 answer its dialog. The
  // next two 99s leave K1.00 and the main menu; x and 0x2a, which is 42, answer the closing
  // dialog.
  console::Console con("MELQMAIN", "0 4 99 " + kHugeWord + " 12\n99\n99 x 0x2a");
  Melq program(con, 200701, 333333);
  EXPECT_EQ(MELQMAIN(program), 0);
  const std::string& out = con.output();
  EXPECT_NE(out.find(echo_of(std::string(2559, 'w')) + "\n#"), std::string::npos);
  EXPECT_EQ(out.find(std::string(2560, 'w')), std::string::npos);
  EXPECT_TRUE(ends_with(out, echo_of("x")));
  EXPECT_EQ(program.K1MEN4, 42);
}

TEST(MelqProgram, ReadStopKeepsEverythingPrintedBefore) {
  // The numbers pick K1.00, module 3, its menu 02 and code 05, as the ACTION line shows; the input
  // then ends at the next menu read.
  console::Console con("MELQMAIN", "0 3 2 5");
  Melq program(con, 200701, 333333);
  try {
    MELQMAIN(program);
    ADD_FAILURE() << "no stop";
  } catch (const console::Stop& stop) {
    EXPECT_EQ(stop.message, "MELQMAIN: input ended where a number was expected\n");
  }
  // The submenu is printed again before the read that stops, so its text is the last thing in the
  // output.
  EXPECT_TRUE(
      ends_with(con.output(), " K1M03A:  ACTION = [ K1.00.03.02.05                     ] \n" +
                                  module_screens(3).sub[1].text(notation::Language::kEnglish)));
  EXPECT_EQ(program.K1MEN4, 5);
}

// Codes 10 to 12 of main's K1.00, of a module function's settings menu and of
// K1M99A's K1.00 choose K1LANG 0 to 2; code 13 changes nothing.
TEST(MelqProgram, LanguageCodesOfEverySettingsMenu) {
  struct Row {
    std::string menu;
    bool k1m99a;  // K1M99A's menus, else main's
    std::string input;
    std::int32_t K1LANG;
    std::string line;  // what the code prints
  };
  // The first 99 99 w 0 leaves the module's two menus and answers its dialog; the second 99 99 w 7
  // leaves K1.00 and the main menu and answers the closing one.
  const std::string k1m03a_dialogs = " 99 99 w 0 99 99 w 7";
  // Rows that expect 0 choose 11 first, so the 0 must come from code 10. Rows with 13 after 12
  // must still hold 2.
  const Row rows[] = {
      {"K1.00", false, "0 11 10 99 99 w 7", 0, " Menu:  K1.00.10.MN.mn \n"},
      {"K1.00", false, "0 11 99 99 w 7", 1, " Menu:  K1.00.11.MN.mn \n"},
      {"K1.00", false, "0 12 99 99 w 7", 2, " Menu:  K1.00.12.MN.mn \n"},
      {"K1.00", false, "0 12 13 99 99 w 7", 2, " Menu:  K1.00.12.MN.mn \n"},
      {"K1M03A 00", false, "0 3 0 11 10" + k1m03a_dialogs, 0,
       " K1M03A:  ACTION = [ K1.00.03.00.10                     ] \n"},
      {"K1M03A 00", false, "0 3 0 11" + k1m03a_dialogs, 1,
       " K1M03A:  ACTION = [ K1.00.03.00.11                     ] \n"},
      {"K1M03A 00", false, "0 3 0 12 13" + k1m03a_dialogs, 2,
       " K1M03A:  ACTION = [ K1.00.03.00.12                     ] \n"},
      {"K1M99A K1.00", true, "0 11 10 99 99 w 7", 0, " Menu:  K1.00.10.MN.mn \n"},
      {"K1M99A K1.00", true, "0 11 99 99 w 7", 1, " Menu:  K1.00.11.MN.mn \n"},
      {"K1M99A K1.00", true, "0 12 13 99 99 w 7", 2, " Menu:  K1.00.12.MN.mn \n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.menu + " on \"" + row.input + "\"");
    console::Console con("MELQMAIN", row.input);
    Melq program(con, 200701, 333333);
    EXPECT_EQ(row.k1m99a ? K1M99A(program, 0, 0) : MELQMAIN(program), 0);
    EXPECT_EQ(program.K1LANG, row.K1LANG);
    EXPECT_NE(con.output().find(row.line), std::string::npos);
    // Checked for each row, with or without a 13 in its input: that code prints no heading of its
    // own in either form.
    EXPECT_EQ(con.output().find(" Menu:  K1.00.13."), std::string::npos);
    EXPECT_EQ(con.output().find("[ K1.00.03.00.13 "), std::string::npos);
  }
}

}  // namespace
}  // namespace melq
