// Whole runs of the program on an in-memory console, for inputs too large to
// keep as transcripts.
#include <gtest/gtest.h>

#include <string>

#include "MELQMAIN.h"
#include "console.h"
#include "module_menus.h"
#include "reads.h"

namespace melq {
namespace {

const std::string kHugeWord(10'000'000, 'w');

std::string echo_of(std::string word) {
  if (word.size() < 70) word.resize(70, ' ');
  return "\n Text Ausgabe = [" + word + "]\n\n Nun  Beenden = ";
}

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(MelqProgram, HugeWordInMainIsCutAndTheDialogEnds) {
  console::Console con("99 " + kHugeWord + " 7\n");
  Melq program(con, 200701, 333333);
  EXPECT_EQ(program.run(), 0);
  EXPECT_TRUE(ends_with(con.output(), echo_of(std::string(2559, 'w'))));
  EXPECT_EQ(program.K1MEN4, 7);
  EXPECT_EQ(con.errors(), "");
}

// The rest of the huge word is taken, so the module's last read and then
// menu K1.00 see the numbers after it.
TEST(MelqProgram, HugeWordInAModuleIsCutAndTheMenusGoOn) {
  console::Console con("0 4 99 " + kHugeWord + " 12\n99\n99 x 0x2a");
  Melq program(con, 200701, 333333);
  EXPECT_EQ(program.run(), 0);
  const std::string& out = con.output();
  EXPECT_NE(out.find(echo_of(std::string(2559, 'w')) + "\n#"), std::string::npos);
  EXPECT_EQ(out.find(std::string(2560, 'w')), std::string::npos);
  EXPECT_TRUE(ends_with(out, echo_of("x")));
  EXPECT_EQ(program.K1MEN4, 42);
}

TEST(MelqProgram, ReadStopKeepsEverythingPrintedBefore) {
  console::Console con("0 3 2 5");
  Melq program(con, 200701, 333333);
  try {
    program.run();
    ADD_FAILURE() << "no stop";
  } catch (const ReadStop& stop) {
    EXPECT_EQ(stop.message, "MELQMAIN: input ended where a number was expected\n");
  }
  EXPECT_TRUE(
      ends_with(con.output(), " K1M03A:  ACTION = [ K1.00.03.02.05                     ] \n" +
                                  module_screens(3).sub[1].text(Language::kEnglish)));
  EXPECT_EQ(program.K1MEN4, 5);
}

}  // namespace
}  // namespace melq
