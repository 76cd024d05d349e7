// The menu code as the programs print it, built step by step from the top.
#include "notation/menu_code.h"

#include <gtest/gtest.h>

#include <string>

#include "notation/language.h"

namespace notation {
namespace {

using Mark = MenuCode::Mark;

// entry fills the next open place and moves one level down, until the fifth place is filled and
// the level becomes 0. chose fills a place too but gives level 0 at once and leaves no "MN";
// final_entry also turns the places behind it into "xx".
TEST(MenuCode, TextOfEachStep) {
  const MenuCode top = MenuCode::top();
  const MenuCode k100 = top.entry(0);
  const MenuCode module = k100.entry(3);
  struct Row {
    MenuCode code;
    std::string text;
    int level;
  };
  const Row rows[] = {
      {top, "K1.MN.mn.mn.mn", 1},
      {k100, "K1.00.MN.mn.mn", 2},
      {top.entry(9), "K1.09.MN.mn.mn", 2},
      {top.final_entry(99), "K1.99.xx.xx.xx", 0},
      {k100.chose(3), "K1.00.03.mn.mn", 0},
      {k100.chose(12), "K1.00.12.mn.mn", 0},
      {module, "K1.00.03.MN.mn", 3},
      {module.final_entry(99), "K1.00.03.99.xx", 0},
      {module.entry(2), "K1.00.03.02.MN", 4},
      {module.entry(2).entry(5), "K1.00.03.02.05", 0},
      {module.entry(2).chose(10), "K1.00.03.02.10", 0},
      {top.entry(4).marked(4, Mark::kOpenAlt), "K1.04.MN.mn.mm", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.code.text(), row.text);
    EXPECT_EQ(row.code.level(), row.level);
  }
  // Places count from 0 at "K1", so in K1.00.03.MN.mn place 2 holds 3 and place 3, still open,
  // gives -1.
  EXPECT_EQ(module.code(2), 3);
  EXPECT_EQ(module.code(3), -1);
}

// Numbers outside 0 to 2, on either side, fall back to English. The flag of verb selects the word
// for a return row.
TEST(Language, TestAndVerbs) {
  EXPECT_EQ(language_of(0), Language::kEnglish);
  EXPECT_EQ(language_of(1), Language::kGerman);
  EXPECT_EQ(language_of(2), Language::kFrench);
  EXPECT_EQ(language_of(3), Language::kEnglish);
  EXPECT_EQ(language_of(-1), Language::kEnglish);
  EXPECT_EQ(verb(Language::kEnglish, false), "Process");
  EXPECT_EQ(verb(Language::kGerman, true), "Rueckkehr");
  EXPECT_EQ(verb(Language::kFrench, false), "Traiter");
}

}  // namespace
}  // namespace notation
