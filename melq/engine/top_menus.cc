#include "melq/engine/top_menus.h"

#include "melq/engine/menu_step.h"
#include "melq/engine/program.h"
#include "melq/engine/reads.h"
#include "notation/menu_code.h"

namespace melq {

using notation::MenuCode;

namespace {

constexpr std::string_view kFirstTestsUnit = "MEWBMAIN";

ScreenDescription level1_description(std::string_view unit, std::string_view row04,
                                     std::string_view row05) {
  return {.frame = Frame::kLarge,
          .unit = std::string(unit),
          .code = MenuCode::top(),
          .rows = {{{20, "Settings"},
                    {10000, ""},
                    {20000, ""},
                    {30000, ""},
                    {40000, row04},
                    {50000, row05},
                    {60000, ""},
                    {70000, ""},
                    {80000, ""},
                    {90000, "First Tests"}}},
          .extra = {},
          .back = kReturnTop};
}

// Menu K1.0n (n = 0 to 9): row 00 reads "Settings" and has the entry number
// n0100, row c the number nc000.
ScreenDescription leaf_description(std::string_view unit, int n) {
  return {.frame = Frame::kSmall,
          .unit = std::string(unit),
          .code = MenuCode::top().entry(n),
          .rows = numbered_rows({n * 10000 + 100, "Settings"}, n * 10000, 1000),
          .extra = {},
          .back = kReturnSub};
}

// Menu K1.00: the remarks of rows 00 to 02 and the settings rows.
ScreenDescription settings_description(std::string_view unit,
                                       const std::array<std::string_view, 3>& remarks) {
  ScreenDescription d = leaf_description(unit, 0);
  for (std::size_t c = 0; c < remarks.size(); ++c) d.rows[c].remark = remarks[c];
  d.extra = settings_rows();
  return d;
}

ScreenSet level1_screens(std::string_view unit, const TopRemarks& remarks) {
  const auto& row04 = remarks.level1_row04;
  return ScreenSet(level1_description(unit, row04[0], remarks.level1_row05),
                   level1_description(unit, row04[1], remarks.level1_row05),
                   level1_description(unit, row04[2], remarks.level1_row05));
}

std::vector<ScreenSet> leaf_screens(std::string_view unit) {
  std::vector<ScreenSet> screens;
  for (int n = 1; n <= 8; ++n) screens.emplace_back(leaf_description(unit, n));
  return screens;
}

}  // namespace

TopScreens::TopScreens(std::string_view unit, const TopRemarks& remarks)
    : level1(level1_screens(unit, remarks)),
      settings(settings_description(unit, remarks.settings_rows)),
      leaf(leaf_screens(unit)),
      first_tests(with_first_tests_rows(leaf_description(kFirstTestsUnit, 9))) {}

TopMenus::TopMenus(Melq& program, const TopScreens& screens)
    : p_(program), con_(program.con()), screens_(screens) {}

// The level-1 menu. The header lines of K1.01 to K1.09 show mm at level 4.
void TopMenus::run(std::span<char> word_buffer) {
  const MenuCode top = MenuCode::top();
  for (;;) {
    header_line(con_, top);
    menu_step(con_, screens_.level1, p_.K1LANG, Base::kPrefix, p_.K1MEN1);
    if (p_.K1MEN1 == 0) {
      settings_menu();
    } else if (p_.K1MEN1 >= 1 && p_.K1MEN1 <= 8) {
      header_line(con_, top.entry(p_.K1MEN1).marked(4, MenuCode::Mark::kOpenAlt));
      leaf_menu(p_.K1MEN1);
    } else if (p_.K1MEN1 == 9) {
      header_line(con_, top.entry(9).marked(4, MenuCode::Mark::kOpenAlt));
      first_tests_menu();
    } else if (p_.K1MEN1 == 99) {
      closing_dialog(con_, word_buffer, Base::kPrefix, p_.K1MEN4);
      return;
    }
  }
}

// Menus K1.01 to K1.08: leaf choices only.
void TopMenus::leaf_menu(std::int32_t n) {
  const ScreenSet& screen = screens_.leaf[static_cast<std::size_t>(n - 1)];
  const MenuCode menu = MenuCode::top().entry(n);
  for (;;) {
    menu_step(con_, screen, p_.K1LANG, Base::kPrefix, p_.K1MEN2);
    if (p_.K1MEN2 >= 0 && p_.K1MEN2 <= 9) {
      header_line(con_, menu.entry(p_.K1MEN2));
    } else if (p_.K1MEN2 == 99) {
      return;
    }
  }
}

}  // namespace melq
