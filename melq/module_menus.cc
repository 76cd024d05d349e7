/*
 * Runs the menus of one numbered module: its top menu at level 3 and, below it, a settings menu
 * and nine sub-menus at level 4. module_function fetches the module's prepared screens, loops on
 * K1MEN3 and calls the level-4 loops, which both read into K1MEN4 and come back on code 99. Menu
 * numbers and K1LANG belong to the program object, so a language chosen in one module stays in
 * force after it returns. Names supplies the strings built from the module number, for the screens
 * as well as for the lines written while running.
 */
#include "module_menus.h"

#include <array>
#include <cassert>
#include <string>

#include "menu_step.h"
#include "reads.h"

namespace melq {

using console::Console;

namespace {

// Bounds both the table of screens and the module numbers accepted: 0 to 9.
constexpr int kModules = 10;

// The names and menu codes that carry a module's number.
struct Names {
  // Module 3 gives K1M03A, MELQM03A and K1.00.03.
  explicit Names(int number)
      : function("K1M" + two_digits(number) + "A"),
        unit("MELQM" + two_digits(number) + "A"),
        path("K1.00." + two_digits(number)) {}

  std::string function;  // K1M03A, in the ACTION lines
  std::string unit;      // MELQM03A, on the banner lines
  std::string path;      // K1.00.03, the first three levels of every menu code
};

ScreenDescription top_description(const Names& names) {
  ScreenDescription d{.frame = Frame::kLarge,
                      .unit = names.unit,
                      .level = 3,
                      .code = names.path + ".MN.mn",
                      .rows = numbered_rows({20, "Settings"}, 0, 10000),
                      .extra = {},
                      .back = kReturnTop};
  // Row 00 has the number 20 and row c has c * 10000, so this remark goes to entry 90000.
  d.rows[9].remark = "First Tests";
  return d;
}

ScreenDescription settings_description(const Names& names) {
  return {.frame = Frame::kSmall,
          .unit = names.unit,
          .level = 4,
          .code = names.path + ".00.MN",
          .rows = numbered_rows({100, "Settings"}, 0, 1000),
          .extra = settings_rows(),
          .back = kReturnSub};
}

// Sub-menu s (1 to 9); sub-menu 09 also lists code 10.
ScreenDescription sub_description(const Names& names, int s) {
  ScreenDescription d{.frame = Frame::kSmall,
                      .unit = names.unit,
                      .level = 4,
                      .code = names.path + "." + two_digits(s) + ".MN",
                      .rows = numbered_rows({s * 10000 + 100, "Any"}, s * 10000, 1000),
                      .extra = {},
                      .back = kReturnSub};
  // Rows 08 and 09 keep their entry numbers, 98000 and 99000; just their remarks are filled in.
  if (s == 9) {
    d.rows[8].remark = "TST_RN1TST";
    d.rows[9].remark = "TST_RN9TST";
    d.extra = {{99100, "K1FUNC"}};
  }
  return d;
}

ModuleScreens build_module_screens(int number) {
  const Names names(number);
  ModuleScreens screens{
      .top = ScreenSet(top_description(names)),
      .settings = ScreenSet(settings_description(names)),
      .sub = {},
  };
  // Sub-menu s must land at index s - 1, where sub_menu looks for it.
  for (int s = 1; s <= 9; ++s) screens.sub.emplace_back(sub_description(names, s));
  return screens;
}

// Settings menu 00 (level 4): the language.
void settings_menu(Melq& p, const ModuleScreens& screens, const Names& names) {
  Console& con = p.con();
  for (;;) {
    // This menu reads decimal, while the other menus here use the prefix read: 010 means ten here
    // and chooses English, but would be read as octal 8 there.
    menu_step(con, screens.settings, p.K1LANG, Base::kDecimal, p.K1MEN4);
    if (p.K1MEN4 >= 0 && p.K1MEN4 <= 9) {
      action_line(con, names.function, names.path + ".00." + two_digits(p.K1MEN4));
    } else if (p.K1MEN4 == 10) {
      action_line(con, names.function, names.path + ".00.10");
      // The new language shows at once, because the next turn of the loop passes K1LANG to
      // menu_step again.
      p.K1LANG = 0;
    } else if (p.K1MEN4 == 11) {
      action_line(con, names.function, names.path + ".00.11");
      p.K1LANG = 1;
    } else if (p.K1MEN4 == 12) {
      action_line(con, names.function, names.path + ".00.12");
      p.K1LANG = 2;
    } else if (p.K1MEN4 == 99) {
      return;
    }
  }
}

// Sub-menus 01 to 09 (level 4): leaf choices with ACTION lines.
void sub_menu(Melq& p, const ModuleScreens& screens, const Names& names, std::int32_t s) {
  Console& con = p.con();
  // s must be 1 to 9; module_function calls this only within that range.
  const ScreenSet& screen = screens.sub[static_cast<std::size_t>(s - 1)];
  for (;;) {
    // The number goes to K1MEN4, so K1MEN3 still holds the sub-menu's own code while this loop
    // runs.
    menu_step(con, screen, p.K1LANG, Base::kPrefix, p.K1MEN4);
    if (p.K1MEN4 >= 0 && p.K1MEN4 <= 9) {
      action_line(con, names.function,
                  names.path + "." + two_digits(s) + "." + two_digits(p.K1MEN4));
    } else if (p.K1MEN4 == 99) {
      return;
    }
  }
}

}  // namespace

const ModuleScreens& module_screens(int number) {
  // The first call builds the sets of all ten modules, and later calls return references into the
  // same table, valid until the program ends. Building is cheap in text, since each ScreenSet
  // composes a screen only when it is first shown.
  static const std::array<ModuleScreens, kModules> all = [] {
    return std::array<ModuleScreens, kModules>{build_module_screens(0), build_module_screens(1),
                                               build_module_screens(2), build_module_screens(3),
                                               build_module_screens(4), build_module_screens(5),
                                               build_module_screens(6), build_module_screens(7),
                                               build_module_screens(8), build_module_screens(9)};
  }();
  assert(number >= 0 && number < kModules);
  return all[static_cast<std::size_t>(number)];
}

// The top menu (level 3) and the entry lines before it.
std::int32_t module_function(Melq& p, const Module& module) {
  Console& con = p.con();
  const Names names(module.number);
  const ModuleScreens& screens = module_screens(module.number);

  // These two lines, with "mn" in small letters, are written once per call; the line with "MN"
  // inside the loop comes again before each showing of the top menu.
  header_line(con, names.path + ".mn.mn");
  header_line(con, names.path + ".mn.mn");
  if (module.greeting) con.write(" Hallo  Hallo  001 !\n");
  for (;;) {
    header_line(con, names.path + ".MN.mn");
    menu_step(con, screens.top, p.K1LANG, Base::kPrefix, p.K1MEN3);
    if (p.K1MEN3 == 0) {
      // No header line is written for the settings menu, in contrast to sub-menus 01 to 09.
      settings_menu(p, screens, names);
    } else if (p.K1MEN3 >= 1 && p.K1MEN3 <= 9) {
      header_line(con, names.path + "." + two_digits(p.K1MEN3) + ".MN");
      sub_menu(p, screens, names, p.K1MEN3);
    } else if (p.K1MEN3 == 99) {
      // The array starts uninitialized, which is enough because read_word stores the word and its
      // end mark before anything is read from it.
      std::array<char, kWordBufferSize> word;
      // The last number is read as decimal and replaces K1MEN4 only if one is found; otherwise
      // K1MEN4 keeps what the last level-4 menu left there.
      closing_dialog(con, word, Base::kDecimal, p.K1MEN4);
      // This is the one normal way out, so the result is 0 whenever the function returns; a menu
      // read without a number leaves by ReadStop instead.
      return 0;
    }
  }
}

}  // namespace melq
