#include "melq/engine/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "melq/engine/top_menus.h"
#include "melq/main/MELQMAIN.h"
#include "melq/modules/MELQM99A.h"
#include "melq/modules/module_menus.h"
#include "notation/language.h"

namespace melq {
namespace {

using notation::Language;

constexpr Language kLanguages[] = {Language::kEnglish, Language::kGerman, Language::kFrench};

struct Menu {
  std::string name;
  const ScreenSet* screens;
};

void add_top_menus(std::vector<Menu>& menus, const std::string& unit, const TopScreens& top) {
  menus.push_back({unit + " level 1", &top.level1});
  menus.push_back({unit + " K1.00", &top.settings});
  for (std::size_t n = 1; n <= 8; ++n) {
    menus.push_back({unit + " K1.0" + std::to_string(n), &top.leaf.at(n - 1)});
  }
  menus.push_back({unit + " K1.09", &top.first_tests});
}

// Every menu of the program: main's, those of the ten module functions and
// K1M99A's.
std::vector<Menu> every_menu() {
  std::vector<Menu> menus;
  add_top_menus(menus, "MELQMAIN", main_screens());
  for (int m = 0; m < 10; ++m) {
    const ModuleScreens& module = module_screens(m);
    const std::string name = "K1M0" + std::to_string(m) + "A ";
    menus.push_back({name + "top", &module.top});
    menus.push_back({name + "00", &module.settings});
    for (std::size_t s = 1; s <= 9; ++s) {
      menus.push_back({name + "0" + std::to_string(s), &module.sub.at(s - 1)});
    }
  }
  add_top_menus(menus, "K1M99A", k1m99a_screens());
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

// The rules of a large frame, and the empty line after it that only the
// English screen has; a small frame is one rule with no empty line after it.
TEST(MelqScreens, FramesAndTheEnglishEmptyLine) {
  const std::vector<std::string> english = lines_of(main_screens().level1.text(Language::kEnglish));
  const std::string rules[] = {std::string(148, '#'), std::string(148, 'X'), std::string(148, '*'),
                               std::string(148, '='), std::string(148, '-')};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(english[1 + i], rules[i]);
  EXPECT_EQ(english[10], std::string(148, '#'));
  EXPECT_EQ(english[11], "");
  for (Language language : {Language::kGerman, Language::kFrench}) {
    EXPECT_EQ(lines_of(main_screens().level1.text(language))[11].substr(0, 4), " ...");
  }
  const std::vector<std::string> small = lines_of(main_screens().settings.text(Language::kEnglish));
  EXPECT_EQ(small[1], std::string(148, '#'));
  EXPECT_EQ(small[2].substr(0, 4), " ...");
}

// Lines of the screens as the menus list them: the menu codes of the rows,
// the verbs of each language, the entry numbers, the remarks and the unit
// names of main, the module functions and K1M99A.
TEST(MelqScreens, RowsAsTheMenusListThem) {
  const TopScreens& main = main_screens();
  const TopScreens& k1m99a = k1m99a_screens();
  const ModuleScreens& k1m03a = module_screens(3);
  const Language en = Language::kEnglish, de = Language::kGerman, fr = Language::kFrench;
  struct Row {
    std::string menu;
    const ScreenSet& screens;
    Language language;
    std::string lines;
  };
  const Row rows[] = {
      {"main level 1", main.level1, en, "\n KN.M1.M2.M3.M4  MELQMAIN:  "},
      {"main level 1", main.level1, en,
       "\n K1.99.xx.xx.xx  Return     00090    MN = MenuNumber                   !\n"},
      {"main level 1", main.level1, en,
       "\n K1.04.MN.mn.mn  Process    40000    ZZZ                               !\n"
       " ...                                                                   !\n"
       " K1.05.MN.mn.mn  Process    50000    K1FUNC( THRNUM ... *DATSTR ) ;    !\n"},
      {"main level 1", main.level1, de, "  40000    XXX "},
      {"main level 1", main.level1, fr, "  40000    YYY "},
      {"main K1.00", main.settings, en,
       "\n K1.00.00.MN.mn  Process    00100    ERROR1 = K1M00A( DUMMY1, DUMMY2)  !\n"
       " K1.00.01.MN.mn  Process    01000    ERROR1 = K2M01A( DUMMY1, DUMMY2)  !\n"
       " K1.00.02.MN.mn  Process    02000    ERROR1 = K2M02A( DUMMY1, DUMMY2)  !\n"
       " K1.00.03.MN.mn  Process    03000                                      !\n"},
      {"main K1.00", main.settings, de,
       "\n K1.00.11.MN.mn  Bearbeite  00031    K1LANG = 1  (De)                  !\n"},
      {"main K1.07", main.leaf[6], en,
       "\n K1.07.00.MN.mn  Process    70100    Settings                          !\n"},
      {"main K1.09", main.first_tests, en, "  MEWBMAIN:  "},
      {"main K1.09", main.first_tests, fr,
       "\n K1.09.08.MN.mn  Traiter    98000    TST_RN1TST                        !\n"
       " K1.09.09.MN.mn  Traiter    99000    TST_RN9TST                        !\n"
       " ...                                                                   !\n"
       " K1.09.10.MN.mn  Traiter    99100    K1FUNC                            !\n"
       " ...                                                                   !\n"
       " K1.09.99.xx.xx  Retour     00010    MN = MenuNumber                   !\n"},
      {"K1M03A top", k1m03a.top, en,
       "\n K1.00.03.02.MN  Process    20000                                      !\n"},
      {"K1M03A top", k1m03a.top, de,
       "\n K1.00.03.09.MN  Bearbeite  90000    First Tests                       !\n"},
      {"K1M03A 00", k1m03a.settings, en, "  MELQM03A:  "},
      {"K1M03A 00", k1m03a.settings, fr,
       "\n K1.00.03.00.12  Traiter    00032    K1LANG = 2  (Fr)                  !\n"},
      {"K1M03A 02", k1m03a.sub[1], en,
       "\n K1.00.03.02.00  Process    20100    Any                               !\n"},
      {"K1M03A 02", k1m03a.sub[1], en,
       "\n K1.00.03.02.05  Process    25000                                      !\n"},
      {"K1M07A 09", module_screens(7).sub[8], en,
       "\n K1.00.07.09.10  Process    99100    K1FUNC                            !\n"},
      {"K1M99A level 1", k1m99a.level1, de,
       "\n K1.04.MN.mn.mn  Bearbeite  40000                                      !\n"
       " ...                                                                   !\n"
       " K1.05.MN.mn.mn  Bearbeite  50000                                      !\n"},
      {"K1M99A level 1", k1m99a.level1, de,
       "\n K1.09.MN.mn.mn  Bearbeite  90000    First Tests                       !\n"},
      {"K1M99A K1.00", k1m99a.settings, fr,
       "\n K1.00.00.MN.mn  Traiter    00100    Settings                          !\n"
       " K1.00.01.MN.mn  Traiter    01000                                      !\n"
       " K1.00.02.MN.mn  Traiter    02000                                      !\n"},
      {"K1M99A K1.00", k1m99a.settings, fr,
       "\n K1.00.12.MN.mn  Traiter    00032    K1LANG = 2  (Fr)                  !\n"},
  };
  for (const Row& row : rows) {
    EXPECT_NE(row.screens.text(row.language).find(row.lines), std::string::npos)
        << row.menu << " language " << static_cast<int>(row.language) << " lacks\n"
        << row.lines;
  }
}

// Every menu of K1M99A names the unit MEWBMAIN, in every language, and
// none names main's.
TEST(MelqScreens, K1M99AMenusNameItsOwnUnit) {
  std::vector<Menu> menus;
  add_top_menus(menus, "K1M99A", k1m99a_screens());
  for (const Menu& menu : menus) {
    for (Language language : kLanguages) {
      SCOPED_TRACE(menu.name + " language " + std::to_string(static_cast<int>(language)));
      const std::string& text = menu.screens->text(language);
      EXPECT_NE(text.find("\n KN.M1.M2.M3.M4  MEWBMAIN:  "), std::string::npos);
      EXPECT_EQ(text.find("MELQMAIN"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace melq
