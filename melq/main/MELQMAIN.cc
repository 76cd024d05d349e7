/*
 * Prints the start-up lines and then hands control to a menu object, which works on the program's
 * console and state block until the closing dialog. The menus shared with K1M99A come from the
 * base class TopMenus; only K1.00 and K1.09 are overridden here, since main's versions call the
 * module functions and print the rule pair. Both are loops that read a code into K1MEN2 and return
 * on 99. The screens are composed once from the unit name and the remarks below.
 */
#include "MELQMAIN.h"

#include <array>
#include <string>

#include "menu_code.h"
#include "menu_step.h"
#include "modules.h"
#include "reads.h"

namespace melq {

using console::Console;
using notation::MenuCode;

namespace {

// The arguments main passes to every module function.
constexpr std::int32_t kDummy1 = 100111;
constexpr std::int32_t kDummy2 = 100222;

constexpr TopRemarks kMainRemarks = {
    .level1_row04 = {"ZZZ", "XXX", "YYY"},
    .level1_row05 = "K1FUNC( THRNUM ... *DATSTR ) ;",
    .settings_rows = {"ERROR1 = K1M00A( DUMMY1, DUMMY2)", "ERROR1 = K2M01A( DUMMY1, DUMMY2)",
                      "ERROR1 = K2M02A( DUMMY1, DUMMY2)"},
};

// The module function of entry `number` of menu K1.00; its result is not used.
void call_module(Melq& p, std::int32_t number) {
  switch (number) {
    case 0: K1M00A(p, kDummy1, kDummy2); break;
    case 1: K1M01A(p, kDummy1, kDummy2); break;
    case 2: K1M02A(p, kDummy1, kDummy2); break;
    case 3: K1M03A(p, kDummy1, kDummy2); break;
    case 4: K1M04A(p, kDummy1, kDummy2); break;
    case 5: K1M05A(p, kDummy1, kDummy2); break;
    case 6: K1M06A(p, kDummy1, kDummy2); break;
    case 7: K1M07A(p, kDummy1, kDummy2); break;
    case 8: K1M08A(p, kDummy1, kDummy2); break;
    case 9: K1M09A(p, kDummy1, kDummy2); break;
    default: break;
  }
}

class MainMenus : public TopMenus {
 public:
  explicit MainMenus(Melq& program) : TopMenus(program, main_screens()) {}

 private:
  void settings_menu() override;
  void first_tests_menu() override;
};

// Menu K1.00: the module functions and the language.
void MainMenus::settings_menu() {
  // The menu's own code, K1.00, is kept so that each header line can be derived from it and the
  // chosen entry.
  const MenuCode menu = MenuCode::top().entry(0);
  for (;;) {
    menu_step(con_, screens_.settings, p_.K1LANG, Base::kDecimal, p_.K1MEN2);
    if (p_.K1MEN2 >= 0 && p_.K1MEN2 <= 9) {
      header_line(con_, menu.entry(p_.K1MEN2));
      call_module(p_, p_.K1MEN2);
    } else if (p_.K1MEN2 >= 10 && p_.K1MEN2 <= 12) {
      header_line(con_, menu.entry(p_.K1MEN2));
      // Codes 10, 11 and 12 give the languages 0, 1 and 2.
      p_.K1LANG = p_.K1MEN2 - 10;
    } else if (p_.K1MEN2 == 99) {
      return;
    }
  }
}

// Menu K1.09 "First Tests": codes 8 and 9 print the rule pair.
void MainMenus::first_tests_menu() {
  const MenuCode menu = MenuCode::top().entry(9);
  for (;;) {
    menu_step(con_, screens_.first_tests, p_.K1LANG, Base::kPrefix, p_.K1MEN2);
    // Code 10 is treated like 0 to 7: it prints its header line and nothing else.
    if ((p_.K1MEN2 >= 0 && p_.K1MEN2 <= 7) || p_.K1MEN2 == 10) {
      header_line(con_, menu.entry(p_.K1MEN2));
    } else if (p_.K1MEN2 == 8 || p_.K1MEN2 == 9) {
      header_line(con_, menu.entry(p_.K1MEN2));
      con_.write(rule_pair());
    } else if (p_.K1MEN2 == 99) {
      return;
    }
  }
}

}  // namespace

const TopScreens& main_screens() {
  // Composed on the first call and kept until the program ends, so references to it stay valid.
  static const TopScreens screens("MELQMAIN", kMainRemarks);
  return screens;
}

Melq::Melq(Console& con, std::int32_t cmptyp, std::int32_t compval, CharCode char_code)
    : con_(con), cmptyp_(cmptyp), compval_(compval), char_code_(char_code) {}

void Melq::start_up() {
  header_line(con_, MenuCode::top());
  // The three lines differ only in what follows the number: the last one ends with a blank line in
  // place of the exclamation mark.
  for (const char* after : {"   !", "   !", "\n\n"}) {
    con_.write("\n CMPTYP  = ");
    write_field11(con_, cmptyp_);
    con_.write(after);
  }
  header_line(con_, MenuCode::top());
  con_.write("\n MELQMAIN:  Hallo  Hallo  001 !");
  con_.write("\n MELQMAIN:  Hallo  Hallo  001 !\n");
  // Has to be set before the loop, because both lines print K1MEN4 and not compval_.
  K1MEN4 = compval_;
  for (const char* label : {"\n COMPVAL = ", "\n CMPILE  = "}) {
    con_.write(label);
    write_field11(con_, K1MEN4);
    con_.write("\n\n");
  }
  con_.write("\n K1MAIN:  Hallo  Hallo  001 !");
  con_.write("\n K1MAIN:  Hallo  Hallo  001 !\n");
  K1LANG = 0;
}

// The word buffer is a local that lives as long as the menus run. A ReadStop passes through to the
// caller, so 0 is returned only after a normal end.
int Melq::run() {
  start_up();
  std::array<char, kWordBufferSize> word;
  MainMenus(*this).run(word);
  return 0;
}

}  // namespace melq
