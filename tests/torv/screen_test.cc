/*
 * Composes whole menu screens from a ScreenDescription and compares the text line by line. Some
 * tests fix exact rows for one menu and language, while others check only line counts or widths
 * across the languages in kLanguages. The line indexes follow from the frame: its rules come
 * first, then the banner, two groups of five rows, the settings rows if asked for, the return row
 * and the prompt, with separators between these blocks. A change to a frame therefore moves the
 * indexes in several tests.
 */
#include "torv/engine/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "notation/language.h"
#include "notation/menu_code.h"

namespace torv {
namespace {

using notation::Language;
using notation::MenuCode;

constexpr Language kLanguages[] = {Language::kEnglish, Language::kGerman, Language::kFrench};

// Trailing blanks stay, since the widths depend on them. A final line end adds no empty line, and
// a prompt without one still counts as a line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// K1.00.04.MN.mn: the level-3 menu of K1M04A.
const MenuCode kK1M04A = MenuCode::top().entry(0).entry(4);

TEST(Screen, SmallFrameLinesAsShownForK1M04AMenu01) {
  const ScreenDescription menu01{.frame = Frame::kSmall,
                                 .unit = "TORVM04A",
                                 .code = kK1M04A.entry(1),
                                 .numbers = sub_numbers(1)};
  std::vector<std::string> lines = lines_of(compose_screen(menu01, Language::kEnglish));
  // An assertion, not an expectation: a shorter screen must end the test before the indexes below
  // run past the vector.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], " ... ");
  EXPECT_EQ(lines[1], std::string(112, '#'));
  EXPECT_EQ(lines[2], " ... ");
  EXPECT_EQ(lines[3].substr(0, 28), " KN.M1.M2.M3.M4  TORVM04A:  ");
  EXPECT_EQ(lines[5], " K1.00.04.01.00  Process    10100" + std::string(23, ' '));
  EXPECT_EQ(lines[9], " K1.00.04.01.04  Process    14000" + std::string(23, ' '));
  EXPECT_EQ(lines[10], " ... ");
  EXPECT_EQ(lines[15], " K1.00.04.01.09  Process    19000" + std::string(23, ' '));
  EXPECT_EQ(lines[17], " K1.00.04.01.99  Return     00010    MN = MenuNumber    ");
  // The digit after K1MEN is one more than the entries chosen: three here give K1MEN4, the single
  // one of K1.00 gives K1MEN2.
  EXPECT_EQ(lines[19], " K1MEN4 (00..99) = ");
}

// The settings rows and the return entry lead no deeper: their codes read xx
// below the level chosen.
TEST(Screen, SettingsRowsSetTheLanguage) {
  const ScreenDescription k100{.frame = Frame::kSmallTwoRules,
                               .unit = "TORVMAIN",
                               .code = MenuCode::top().entry(0),
                               .numbers = sub_numbers(0),
                               .remarks = {"K1M00A(DUM1,DUM2)"},
                               .settings = true};
  std::vector<std::string> lines = lines_of(compose_screen(k100, Language::kFrench));
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[6], " K1.00.00.MN.mn  Traiter    00100    K1M00A(DUM1,DUM2)  ");
  EXPECT_EQ(lines[7], " K1.00.01.MN.mn  Traiter    01000" + std::string(23, ' '));
  EXPECT_EQ(lines[18], " K1.00.10.xx.xx  Traiter    00030    K1LANG = 0  (En)   ");
  EXPECT_EQ(lines[19], " K1.00.11.xx.xx  Traiter    00031    K1LANG = 1  (De)   ");
  EXPECT_EQ(lines[20], " K1.00.12.xx.xx  Traiter    00032    K1LANG = 2  (Fr)   ");
  EXPECT_EQ(lines[21], " ... ");
  EXPECT_EQ(lines[22], " K1.00.99.xx.xx  Retour     00010    MN = MenuNumber    ");
  EXPECT_EQ(lines[24], " K1MEN2 (00..99) = ");
}

// Settings add four lines, three rows and a separator, which takes kSmall from 20 to 24. Leaving
// out the three ladders takes kLarge from 28 to 25.
TEST(Screen, FramesHaveTheirLineCounts) {
  struct Case {
    Frame frame;
    bool settings;
    std::size_t lines;
  } cases[] = {
      {Frame::kLarge, false, 28},        {Frame::kLargeNoLadders, false, 25},
      {Frame::kSmallTwoRules, true, 25}, {Frame::kSmall, false, 20},
      {Frame::kSmall, true, 24},
  };
  for (const Case& c : cases) {
    const ScreenDescription s{.frame = c.frame,
                              .unit = "TORVMAIN",
                              .code = MenuCode::top().entry(0),
                              .numbers = sub_numbers(0),
                              .settings = c.settings};
    for (Language language : kLanguages) {
      EXPECT_EQ(lines_of(compose_screen(s, language)).size(), c.lines)
          << "frame " << static_cast<int>(c.frame) << " settings " << c.settings;
    }
  }
}

// Each line has the width of what it is, in every language: the verbs are
// padded alike, a short row ends after its remark, the other rows pad it.
TEST(Screen, EveryLineHasItsWidth) {
  const ScreenDescription s{.frame = Frame::kLarge,
                            .unit = "TOWBM99A",
                            .code = MenuCode::top().entry(9).entry(9),
                            .numbers = kTopNumbers,
                            .remarks = {"Any"},
                            .short_rows = true,
                            .settings = true};
  // A short row is 1 + 14 columns of code, 2 blanks, the verb padded to 11 and 5 digits, 33 in
  // all. A remark follows after 4 blanks, so "Any" ends at column 40. A full row pads the remark
  // part to 23 columns, giving 56. Settings and return rows stay full even when short_rows is set.
  constexpr std::size_t kSeparator = 5, kRule = 112, kBanner = 56, kShortRow = 33,
                        kShortRowAny = 33 + 4 + 3, kRow = 56, kPrompt = 19;
  const std::vector<std::size_t> widths = {
      kSeparator, kRule,        kRule,     kRule,     kRule,      kRule,      // frame
      kRule,      kRule,        kRule,     kRule,     kSeparator, kBanner,    // ladders, banner
      kSeparator, kShortRowAny, kShortRow, kShortRow, kShortRow,  kShortRow,  // rows 00-04
      kSeparator, kShortRow,    kShortRow, kShortRow, kShortRow,  kShortRow,  // rows 05-09
      kSeparator, kRow,         kRow,      kRow,      kSeparator,             // rows 10-12
      kRow,       kSeparator,   kPrompt,                                      // return, prompt
  };
  for (Language language : kLanguages) {
    const std::vector<std::string> lines = lines_of(compose_screen(s, language));
    // The 28 lines of kLarge and the four for the settings make 32.
    ASSERT_EQ(lines.size(), widths.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].size(), widths[i]) << "line " << i << ": " << lines[i];
    }
  }
}

TEST(Screen, DashLaddersOpenByLanguage) {
  const ScreenDescription s{
      .frame = Frame::kLarge, .unit = "TORVMAIN", .code = MenuCode::top(), .numbers = kTopNumbers};
  std::vector<std::string> en = lines_of(compose_screen(s, Language::kEnglish));
  std::vector<std::string> de = lines_of(compose_screen(s, Language::kGerman));
  const std::string openings_en[] = {"-- -  -  -", "-- -   -   -", "-- -     -     -"};
  const std::string openings_de[] = {"-  -  -  -", "-  -   -   -", "-  -     -     -"};
  // After the dash in column 0 the German ladders go on from column 3 in steps of 3, 4 and 6, and
  // each ends in column 111. For step 4 that is 1 + (111 - 3) / 4 + 1 = 29 dashes. The English
  // ladders have one more, in column 1.
  const std::size_t dashes_de[] = {38, 29, 20};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string& ladder_en = en[6 + i];
    const std::string& ladder_de = de[6 + i];
    EXPECT_EQ(ladder_en.substr(0, openings_en[i].size()), openings_en[i]);
    EXPECT_EQ(ladder_de.substr(0, openings_de[i].size()), openings_de[i]);
    EXPECT_EQ(std::count(ladder_de.begin(), ladder_de.end(), '-'), dashes_de[i]);
    EXPECT_EQ(std::count(ladder_en.begin(), ladder_en.end(), '-'), dashes_de[i] + 1);
    EXPECT_EQ(ladder_de.back(), '-');
    EXPECT_EQ(ladder_de.size(), 112u);
  }
  EXPECT_EQ(en[17], " K1.04.MN.mn.mn  Process    40000" + std::string(23, ' '));
  EXPECT_EQ(de[17], " K1.04.MN.mn.mn  Bearbeite  40000" + std::string(23, ' '));
  EXPECT_EQ(de[25], " K1.99.xx.xx.xx  Rueckkehr  00090    MN = MenuNumber    ");
}

}  // namespace
}  // namespace torv
