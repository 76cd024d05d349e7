#include "screen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TORVMAIN.h"

namespace torv {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ScreenDescription module_menu_01(Frame frame) {
  return {frame, "TORVM04A", 4, menu_rows("K1.00.04.01.MN", 10100, 10000, 1000, false, 10)};
}

TEST(Screen, SmallFrameLinesAsShownForK1M04AMenu01) {
  std::vector<std::string> lines =
      lines_of(compose_screen(module_menu_01(Frame::kSmall), Language::kEnglish));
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
  EXPECT_EQ(lines[19], " K1MEN4 (00..99) = ");
}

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
    ScreenDescription s{c.frame, "TORVMAIN", 2,
                        menu_rows("K1.00.MN.mn.mn", 100, 0, 1000, c.settings, 10)};
    for (Language language : {Language::kEnglish, Language::kGerman, Language::kFrench}) {
      EXPECT_EQ(lines_of(compose_screen(s, language)).size(), c.lines)
          << "frame " << static_cast<int>(c.frame) << " settings " << c.settings;
    }
  }
}

TEST(Screen, EveryLineHasItsWidth) {
  ScreenDescription s{Frame::kLarge, "TOWBM99A", 3,
                      menu_rows("K1.09.09.MN.mn", 20, 0, 10000, true, 90)};
  for (int code = 0; code <= 9; ++code) s.rows[code].short_form = true;
  s.rows[0].remark = "Any";
  for (Language language : {Language::kEnglish, Language::kGerman, Language::kFrench}) {
    for (const std::string& line : lines_of(compose_screen(s, language))) {
      const std::size_t w = line.size();
      EXPECT_TRUE(w == 5 || w == 112 || w == 56 || w == 33 || w == 40 || w == 19) << line;
    }
  }
}

TEST(Screen, DashLaddersOpenByLanguage) {
  ScreenDescription s{Frame::kLarge, "TORVMAIN", 1,
                      menu_rows("K1.MN.mn.mn.mn", 20, 0, 10000, false, 90)};
  std::vector<std::string> en = lines_of(compose_screen(s, Language::kEnglish));
  std::vector<std::string> de = lines_of(compose_screen(s, Language::kGerman));
  const std::string openings_en[] = {"-- -  -  -", "-- -   -   -", "-- -     -     -"};
  const std::string openings_de[] = {"-  -  -  -", "-  -   -   -", "-  -     -     -"};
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

TEST(Screen, LanguageTest) {
  EXPECT_EQ(language_of(0), Language::kEnglish);
  EXPECT_EQ(language_of(1), Language::kGerman);
  EXPECT_EQ(language_of(2), Language::kFrench);
  EXPECT_EQ(language_of(7), Language::kEnglish);
  EXPECT_EQ(language_of(-1), Language::kEnglish);
}

}  // namespace
}  // namespace torv
