#include "melq/engine/top_menus.h"

#include "melq/engine/menu_step.h"
#include "melq/engine/reads.h"
#include "notation/menu_code.h"

namespace melq {

using console::Console;
using notation::Language;
using notation::MenuCode;

namespace {

// Menus K1.0n (n = 0 to 9): row 00 reads "Settings" and has the entry number
// n0100, row c the number nc000.
ScreenDescription leaf_description(std::string_view unit, int n) {
  return {.frame = Frame::kSmall,
          .unit = std::string(unit),
          .code = MenuCode::top().entry(n),
          .rows = numbered_rows({n * 10000 + 100, "Settings"}, n * 10000, 1000),
          .extra = {},
          .back = kReturnSub};
}

std::vector<ScreenSet> leaf_screens(std::string_view unit) {
  std::vector<ScreenSet> screens;
  screens.reserve(8);
  for (int n = 1; n <= 8; ++n) screens.emplace_back(leaf_description(unit, n));
  return screens;
}

// Menus K1.01 to K1.08: leaf choices only.
void leaf_menu(Melq& p, const ScreenSet& screen, std::int32_t n) {
  Console& con = p.con();
  const MenuCode menu = MenuCode::top().entry(n);
  for (;;) {
    menu_step(con, screen, p.K1LANG, Base::kPrefix, p.K1MEN2);
    if (p.K1MEN2 >= 0 && p.K1MEN2 <= 9) {
      header_line(con, menu.entry(p.K1MEN2));
    } else if (p.K1MEN2 == 99) {
      return;
    }
  }
}

// Menu K1.00: the unit's remarks on rows 00 to 02, and the language rows.
ScreenDescription settings_description(const TopUnit& unit) {
  ScreenDescription d = leaf_description(unit.name, 0);
  for (std::size_t c = 0; c < unit.settings_remarks.size(); ++c) {
    d.rows[c].remark = unit.settings_remarks[c];
  }
  d.extra = kLanguageRows;
  return d;
}

// Menu K1.00: codes 0 to 9 as the unit has them, the language on 10 to 12.
void settings_menu(Melq& p, const ScreenSet& screen, const TopChoices& choices) {
  Console& con = p.con();
  const MenuCode menu = MenuCode::top().entry(0);
  for (;;) {
    menu_step(con, screen, p.K1LANG, Base::kDecimal, p.K1MEN2);
    if (p.K1MEN2 >= 0 && p.K1MEN2 <= 9) {
      header_line(con, menu.entry(p.K1MEN2));
      choices.settings(p.K1MEN2);
    } else if (p.K1MEN2 >= 10 && p.K1MEN2 <= 12) {
      header_line(con, menu.entry(p.K1MEN2));
      p.K1LANG = p.K1MEN2 - 10;
    } else if (p.K1MEN2 == 99) {
      return;
    }
  }
}

// Menu K1.09 "First Tests", the same for both units: its banner line names
// MEWBMAIN.
ScreenDescription first_tests_description() {
  return with_first_tests_rows(leaf_description("MEWBMAIN", 9));
}

// Menu K1.09: codes 8 to 10 as the unit has them.
void first_tests_menu(Melq& p, const ScreenSet& screen, const TopChoices& choices) {
  Console& con = p.con();
  const MenuCode menu = MenuCode::top().entry(9);
  for (;;) {
    menu_step(con, screen, p.K1LANG, Base::kPrefix, p.K1MEN2);
    if (p.K1MEN2 >= 0 && p.K1MEN2 <= 7) {
      header_line(con, menu.entry(p.K1MEN2));
    } else if (p.K1MEN2 >= 8 && p.K1MEN2 <= 10) {
      header_line(con, menu.entry(p.K1MEN2));
      choices.first_tests(p.K1MEN2);
    } else if (p.K1MEN2 == 99) {
      return;
    }
  }
}

// The level-1 menu in one language: the unit's remarks on rows 04 and 05.
ScreenDescription level1_description(const TopUnit& unit, Language language) {
  return {.frame = Frame::kLarge,
          .unit = std::string(unit.name),
          .code = MenuCode::top(),
          .rows = {{{20, "Settings"},
                    {10000, ""},
                    {20000, ""},
                    {30000, ""},
                    {40000, unit.level1_row04[static_cast<std::size_t>(language)]},
                    {50000, unit.level1_row05},
                    {60000, ""},
                    {70000, ""},
                    {80000, ""},
                    {90000, "First Tests"}}},
          .extra = {},
          .back = kReturnTop};
}

}  // namespace

// The level-1 menu. The header lines of K1.01 to K1.09 show mm at level 4.
void top_menus(Melq& p, const TopScreens& screens, const TopChoices& choices,
               std::span<char> word_buffer) {
  Console& con = p.con();
  const MenuCode top = MenuCode::top();
  for (;;) {
    header_line(con, top);
    menu_step(con, screens.level1, p.K1LANG, Base::kPrefix, p.K1MEN1);
    if (p.K1MEN1 == 0) {
      settings_menu(p, screens.settings, choices);
    } else if (p.K1MEN1 >= 1 && p.K1MEN1 <= 8) {
      header_line(con, top.entry(p.K1MEN1).marked(4, MenuCode::Mark::kOpenAlt));
      leaf_menu(p, screens.leaf[static_cast<std::size_t>(p.K1MEN1 - 1)], p.K1MEN1);
    } else if (p.K1MEN1 == 9) {
      header_line(con, top.entry(9).marked(4, MenuCode::Mark::kOpenAlt));
      first_tests_menu(p, screens.first_tests, choices);
    } else if (p.K1MEN1 == 99) {
      closing_dialog(con, word_buffer, Base::kPrefix, p.K1MEN4);
      return;
    }
  }
}

TopScreens::TopScreens(const TopUnit& unit)
    : level1(level1_description(unit, Language::kEnglish),
             level1_description(unit, Language::kGerman),
             level1_description(unit, Language::kFrench)),
      settings(settings_description(unit)),
      leaf(leaf_screens(unit.name)),
      first_tests(first_tests_description()) {}

}  // namespace melq
