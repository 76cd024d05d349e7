#include "screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MELQM99A.h"
#include "MELQMAIN.h"
#include "module_menus.h"

namespace melq {
namespace {

constexpr Language kLanguages[] = {Language::kEnglish, Language::kGerman, Language::kFrench};

struct Menu {
  std::string name;
  const ScreenSet* screens;
  std::size_t english_size;  // characters; the German and French screens of a
  std::size_t other_size;    // top menu lack the English empty line
};

std::vector<Menu> every_menu() {
  const MainScreens& main = main_screens();
  std::vector<Menu> menus = {
      {"level 1", &main.level1, 2752, 2751},
      {"K1.00", &main.settings, 1702, 1702},
      {"K1.09", &main.first_tests, 1556, 1556},
  };
  for (std::size_t n = 0; n < main.leaf.size(); ++n) {
    menus.push_back({"K1.0" + std::to_string(n + 1), &main.leaf[n], 1410, 1410});
  }
  for (int m = 0; m < 10; ++m) {
    const ModuleScreens& module = module_screens(m);
    const std::string name = "K1M0" + std::to_string(m) + "A ";
    menus.push_back({name + "top", &module.top, 2752, 2751});
    menus.push_back({name + "settings", &module.settings, 1702, 1702});
    for (std::size_t s = 0; s < module.sub.size(); ++s) {
      const std::size_t size = s + 1 == 9 ? 1556 : 1410;
      menus.push_back({name + "sub " + std::to_string(s + 1), &module.sub[s], size, size});
    }
  }
  const K1M99AScreens& k1m99a = k1m99a_screens();
  menus.push_back({"K1M99A top", &k1m99a.top, 2752, 2751});
  menus.push_back({"K1M99A K1.00", &k1m99a.settings, 1702, 1702});
  menus.push_back({"K1M99A K1.09", &k1m99a.first_tests, 1556, 1556});
  for (std::size_t n = 0; n < k1m99a.leaf.size(); ++n) {
    menus.push_back({"K1M99A K1.0" + std::to_string(n + 1), &k1m99a.leaf[n], 1410, 1410});
  }
  return menus;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(text.substr(start));  // the prompt, without a line end
  return lines;
}

TEST(MelqScreens, SizeOfEveryMenuInEveryLanguage) {
  const std::vector<Menu> menus = every_menu();
  ASSERT_EQ(menus.size(), 11u + 10u * 11u + 11u);
  for (const Menu& menu : menus) {
    SCOPED_TRACE(menu.name);
    EXPECT_EQ(menu.screens->text(Language::kEnglish).size(), menu.english_size);
    EXPECT_EQ(menu.screens->text(Language::kGerman).size(), menu.other_size);
    EXPECT_EQ(menu.screens->text(Language::kFrench).size(), menu.other_size);
  }
}

// Every line is an empty line, a 148-column rule or ladder, a 72-column body
// line ending in "!", or the 19-column prompt of the menu's level at the end.
TEST(MelqScreens, LineWidthsOfEveryScreen) {
  for (const Menu& menu : every_menu()) {
    for (Language language : kLanguages) {
      SCOPED_TRACE(menu.name + " language " + std::to_string(static_cast<int>(language)));
      const std::vector<std::string> lines = lines_of(menu.screens->text(language));
      EXPECT_EQ(lines.front(), "");
      EXPECT_EQ(lines.back(), " K1MEN" + std::to_string(menu.screens->level()) + " (00..99) = ");
      for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        if (line[0] == ' ') {
          EXPECT_EQ(line.size(), 72u) << line;
          EXPECT_EQ(line.back(), '!') << line;
        } else {
          EXPECT_EQ(line.size(), 148u) << line;
        }
      }
    }
  }
}

TEST(MelqScreens, LargeFrameRulesAndLadders) {
  const std::vector<std::string> lines = lines_of(main_screens().level1.text(Language::kEnglish));
  const std::string expected_rules[] = {std::string(148, '#'), std::string(148, 'X'),
                                        std::string(148, '*'), std::string(148, '='),
                                        std::string(148, '-')};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[1 + i], expected_rules[i]);
  const std::size_t steps[] = {2, 3, 4, 6};
  const std::size_t dashes[] = {75, 51, 39, 27};
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string& ladder = lines[6 + k];
    SCOPED_TRACE("step " + std::to_string(steps[k]));
    EXPECT_EQ(static_cast<std::size_t>(std::count(ladder.begin(), ladder.end(), '-')), dashes[k]);
    for (std::size_t column = 1; column <= 148; ++column) {
      const bool dash = column <= 2 || (column >= 4 && (column - 4) % steps[k] == 0);
      EXPECT_EQ(ladder[column - 1], dash ? '-' : ' ') << "column " << column;
    }
  }
  EXPECT_EQ(lines[10], std::string(148, '#'));
  // The empty line between frame and body is on the English screen only.
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines_of(main_screens().level1.text(Language::kGerman))[11].substr(0, 4), " ...");
  EXPECT_EQ(lines.size(), 29u + 1u);
}

TEST(MelqScreens, RowsAsTheMenusListThem) {
  const MainScreens& main = main_screens();
  const std::string level1 = main.level1.text(Language::kEnglish);
  EXPECT_NE(level1.find("\n KN.M1.M2.M3.M4  MELQMAIN:  "), std::string::npos);
  EXPECT_NE(
      level1.find("\n K1.99.xx.xx.xx  Return     00090    MN = MenuNumber                   !\n"),
      std::string::npos);
  EXPECT_NE(level1.find("  40000    ZZZ "), std::string::npos);
  EXPECT_NE(main.level1.text(Language::kGerman).find("  40000    XXX "), std::string::npos);
  EXPECT_NE(main.level1.text(Language::kFrench).find("  40000    YYY "), std::string::npos);

  EXPECT_NE(
      main.settings.text(Language::kGerman)
          .find("\n K1.00.11.MN.mn  Bearbeite  00031    K1LANG = 1  (De)                  !\n"),
      std::string::npos);
  EXPECT_NE(
      main.first_tests.text(Language::kFrench)
          .find("\n K1.09.99.xx.xx  Retour     00010    MN = MenuNumber                   !\n"),
      std::string::npos);
  EXPECT_NE(main.first_tests.text(Language::kEnglish).find("  MEWBMAIN:  "), std::string::npos);

  const ModuleScreens& k1m03a = module_screens(3);
  EXPECT_NE(
      k1m03a.top.text(Language::kEnglish)
          .find("\n K1.00.03.02.MN  Process    20000                                      !\n"),
      std::string::npos);
  EXPECT_NE(
      k1m03a.sub[1]
          .text(Language::kEnglish)
          .find("\n K1.00.03.02.05  Process    25000                                      !\n"),
      std::string::npos);
  EXPECT_NE(
      module_screens(7)
          .sub[8]
          .text(Language::kEnglish)
          .find("\n K1.00.07.09.10  Process    99100    K1FUNC                            !\n"),
      std::string::npos);
  EXPECT_NE(k1m03a.settings.text(Language::kEnglish).find("  MELQM03A:  "), std::string::npos);
}

// K1M99A's menus are main's with the unit MEWBMAIN and without main's
// remarks on rows 04 and 05 of the top menu and 00 to 02 of K1.00.
TEST(MelqScreens, RowsOfK1M99A) {
  const K1M99AScreens& k1m99a = k1m99a_screens();
  std::vector<const ScreenSet*> all = {&k1m99a.top, &k1m99a.settings, &k1m99a.first_tests};
  for (const ScreenSet& leaf : k1m99a.leaf) all.push_back(&leaf);
  ASSERT_EQ(all.size(), 11u);
  for (const ScreenSet* screens : all) {
    for (Language language : kLanguages) {
      EXPECT_NE(screens->text(language).find("\n KN.M1.M2.M3.M4  MEWBMAIN:  "), std::string::npos);
      EXPECT_EQ(screens->text(language).find("MELQMAIN"), std::string::npos);
    }
  }
  const std::string top = k1m99a.top.text(Language::kGerman);
  EXPECT_NE(top.find("\n K1.04.MN.mn.mn  Bearbeite  40000                                      !\n"
                     " ...                                                                   !\n"
                     " K1.05.MN.mn.mn  Bearbeite  50000                                      !\n"),
            std::string::npos);
  EXPECT_NE(
      top.find("\n K1.09.MN.mn.mn  Bearbeite  90000    First Tests                       !\n"),
      std::string::npos);
  const std::string settings = k1m99a.settings.text(Language::kFrench);
  EXPECT_NE(
      settings.find("\n K1.00.00.MN.mn  Traiter    00100    Settings                          !\n"
                    " K1.00.01.MN.mn  Traiter    01000                                      !\n"
                    " K1.00.02.MN.mn  Traiter    02000                                      !\n"),
      std::string::npos);
  EXPECT_NE(
      settings.find("\n K1.00.12.MN.mn  Traiter    00032    K1LANG = 2  (Fr)                  !\n"),
      std::string::npos);
  EXPECT_NE(
      k1m99a.leaf[6]
          .text(Language::kEnglish)
          .find("\n K1.07.00.MN.mn  Process    70100    Settings                          !\n"),
      std::string::npos);
  EXPECT_EQ(k1m99a.first_tests.text(Language::kFrench),
            main_screens().first_tests.text(Language::kFrench));
}

TEST(MelqScreens, LanguageTest) {
  const ScreenSet& screens = main_screens().settings;
  EXPECT_EQ(&screens.pick(0), &screens.text(Language::kEnglish));
  EXPECT_EQ(&screens.pick(1), &screens.text(Language::kGerman));
  EXPECT_EQ(&screens.pick(2), &screens.text(Language::kFrench));
  EXPECT_EQ(&screens.pick(5), &screens.text(Language::kEnglish));
  EXPECT_EQ(&screens.pick(-1), &screens.text(Language::kEnglish));
}

TEST(MelqScreens, RulePair) {
  EXPECT_EQ(rule_pair(), "\n" + std::string(148, 'X') + "\n" + std::string(148, '*') + "\n\n");
}

}  // namespace
}  // namespace melq
