#include "melq/modules/module_menus.h"

#include <array>
#include <cassert>
#include <string>
#include <string_view>
#include <type_traits>

#include "melq/engine/menu_step.h"
#include "melq/engine/reads.h"
#include "notation/menu_code.h"

namespace melq {

using console::Console;
using notation::MenuCode;

namespace {

// The table in module_screens lists its elements one by one, so a change here must be matched
// there.
constexpr int kModules = 10;

// A name that carries a module's number in two digits: K1M03A, MELQM03A.
// Held in place: a read's stop unwinds the module's frame with nothing in it
// to destroy.
class NumberedName {
 public:
  NumberedName(std::string_view prefix, int number) : size_(prefix.size() + 3) {
    assert(size_ <= text_.size() && number >= 0 && number <= 99);
    prefix.copy(text_.data(), prefix.size());
    text_[prefix.size()] = static_cast<char>('0' + number / 10);
    text_[prefix.size() + 1] = static_cast<char>('0' + number % 10);
    text_[prefix.size() + 2] = 'A';
  }
  std::string_view view() const { return {text_.data(), size_}; }

 private:
  std::array<char, 8> text_{};
  std::size_t size_;
};

// The names and the menu code that carry a module's number.
struct Names {
  explicit Names(int number)
      : function("K1M", number),
        unit("MELQM", number),
        code(MenuCode::top().entry(0).entry(number)) {}

  NumberedName function;  // K1M03A, in the ACTION lines
  NumberedName unit;      // MELQM03A, on the banner lines
  MenuCode code;          // K1.00.03.MN.mn, the code of its top menu
};
static_assert(std::is_trivially_destructible_v<Names>);

// The settings menu's screen: row 00 reads "Settings", the language rows
// follow row 09.
ScreenDescription settings_description(const Names& names) {
  return {.frame = Frame::kSmall,
          .unit = std::string(names.unit.view()),
          .code = names.code.entry(0),
          .rows = numbered_rows({100, "Settings"}, 0, 1000),
          .extra = kLanguageRows,
          .back = kReturnSub};
}

// Settings menu 00 (level 4): the language, K1LANG 0 to 2 on codes 10 to 12.
void settings_menu(Melq& p, const ModuleScreens& screens, const Names& names) {
  Console& con = p.con();
  const MenuCode menu = names.code.entry(0);
  for (;;) {
    menu_step(con, screens.settings, p.K1LANG, Base::kDecimal, p.K1MEN4);
    if (p.K1MEN4 >= 0 && p.K1MEN4 <= 9) {
      action_line(con, names.function.view(), menu.entry(p.K1MEN4));
    } else if (p.K1MEN4 >= 10 && p.K1MEN4 <= 12) {
      action_line(con, names.function.view(), menu.entry(p.K1MEN4));
      p.K1LANG = p.K1MEN4 - 10;
    } else if (p.K1MEN4 == 99) {
      return;
    }
  }
}

// Sub-menu s (1 to 9); sub-menu 09 also lists code 10.
ScreenDescription sub_description(const Names& names, int s) {
  const ScreenDescription d{.frame = Frame::kSmall,
                            .unit = std::string(names.unit.view()),
                            .code = names.code.entry(s),
                            .rows = numbered_rows({s * 10000 + 100, "Any"}, s * 10000, 1000),
                            .extra = {},
                            .back = kReturnSub};
  return s == 9 ? with_first_tests_rows(d) : d;
}

// Sub-menus 01 to 09 (level 4): leaf choices with ACTION lines.
void sub_menu(Melq& p, const ModuleScreens& screens, const Names& names, std::int32_t s) {
  Console& con = p.con();
  const ScreenSet& screen = screens.sub[static_cast<std::size_t>(s - 1)];
  const MenuCode menu = names.code.entry(s);
  for (;;) {
    menu_step(con, screen, p.K1LANG, Base::kPrefix, p.K1MEN4);
    if (p.K1MEN4 >= 0 && p.K1MEN4 <= 9) {
      action_line(con, names.function.view(), menu.entry(p.K1MEN4));
    } else if (p.K1MEN4 == 99) {
      return;
    }
  }
}

// The top menu (level 3): row 00 reads "Settings", row 09 "First Tests".
ScreenDescription top_description(const Names& names) {
  ScreenDescription d{.frame = Frame::kLarge,
                      .unit = std::string(names.unit.view()),
                      .code = names.code,
                      .rows = numbered_rows({20, "Settings"}, 0, 10000),
                      .extra = {},
                      .back = kReturnTop};
  d.rows[9].remark = "First Tests";
  return d;
}

ModuleScreens build_module_screens(int number) {
  const Names names(number);
  ModuleScreens screens{
      .top = ScreenSet(top_description(names)),
      .settings = ScreenSet(settings_description(names)),
      .sub = {},
  };
  screens.sub.reserve(9);
  for (int s = 1; s <= 9; ++s) screens.sub.emplace_back(sub_description(names, s));
  return screens;
}

}  // namespace

const ModuleScreens& module_screens(int number) {
  // The first call builds the screens of all ten modules, whichever number it asks for. Later
  // calls return references into the same array, which stay valid for the rest of the run.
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

  // K1.00.03.mn.mn: the entry chosen in K1.00, nothing below it yet.
  const MenuCode entry = MenuCode::top().entry(0).chose(module.number);
  header_line(con, entry);
  header_line(con, entry);
  if (module.greeting) con.write(" Hallo  Hallo  001 !\n");
  for (;;) {
    // Inside the loop, so the module's own code is printed again before each display of the top
    // menu, also after a return from level 4.
    header_line(con, names.code);
    menu_step(con, screens.top, p.K1LANG, Base::kPrefix, p.K1MEN3);
    if (p.K1MEN3 == 0) {
      settings_menu(p, screens, names);
    } else if (p.K1MEN3 >= 1 && p.K1MEN3 <= 9) {
      header_line(con, names.code.entry(p.K1MEN3));
      sub_menu(p, screens, names, p.K1MEN3);
    } else if (p.K1MEN3 == 99) {
      // The word lives only until the return. The dialog's number goes to K1MEN4 and replaces the
      // last level-4 choice.
      std::array<char, kWordBufferSize> word;
      closing_dialog(con, word, Base::kDecimal, p.K1MEN4);
      return 0;
    }
  }
}

}  // namespace melq
