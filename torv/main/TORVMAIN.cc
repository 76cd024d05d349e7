/*
 * Prints the start-up lines, then runs the main unit's two levels of menus until a read throws
 * console::Stop. Level 1 opens the settings menu for 0 and a sub-menu for 1 to 9; each of these
 * loops until 99 brings control back to level 1. All of them pass one Main along, so they share
 * its working values, while the chosen codes and the language sit in the program's K1MENU.
 */
#include "torv/main/TORVMAIN.h"

#include <string>

#include "console/console.h"
#include "console/padding.h"
#include "notation/language.h"
#include "notation/menu_code.h"
#include "torv/engine/menu_step.h"
#include "torv/engine/screen.h"
#include "torv/modules/modules.h"

namespace torv {

using notation::Language;
using notation::MenuCode;

namespace {

// The main unit: its working values, and the arguments it passes to the
// module functions and their results, which it keeps and never reads.
struct Main {
  Torv& program;
  // Shared by all menus of this unit, so a null item repeats the last number read at any of them:
  // after 99 leaves a sub-menu, a comma at level 1 counts as 99 again and leads to the pause read.
  WorkingValues values;
  std::int32_t DUMMY1 = 0, DUMMY2 = 0, ERROR1 = 0;
};

// One start-up line: the profile's CMPTYP, with or without its plus sign.
void cmptyp_line(console::Console& con, std::int32_t cmptyp, bool plus) {
  con.write(" CMPTYP = [");
  con.write_field(console::append_integer, cmptyp, 12, 10, plus);
  con.write(" ]\n");
}

// The module function of entry n of K1.00.
void call_module(Main& m, int n) {
  Torv& p = m.program;
  // Set before each call, so every module function is passed the same two values whatever ran
  // before it.
  m.DUMMY1 = 100111;
  m.DUMMY2 = 100222;
  switch (n) {
    case 0: m.ERROR1 = K1M00A(p, m.DUMMY1, m.DUMMY2); break;
    case 1: m.ERROR1 = K1M01A(p, m.DUMMY1, m.DUMMY2); break;
    case 2: m.ERROR1 = K1M02A(p, m.DUMMY1, m.DUMMY2); break;
    case 3: m.ERROR1 = K1M03A(p, m.DUMMY1, m.DUMMY2); break;
    case 4: m.ERROR1 = K1M04A(p, m.DUMMY1, m.DUMMY2); break;
    case 5: m.ERROR1 = K1M05A(p, m.DUMMY1, m.DUMMY2); break;
    case 6: m.ERROR1 = K1M06A(p, m.DUMMY1, m.DUMMY2); break;
    case 7: m.ERROR1 = K1M07A(p, m.DUMMY1, m.DUMMY2); break;
    case 8: m.ERROR1 = K1M08A(p, m.DUMMY1, m.DUMMY2); break;
    case 9: m.ERROR1 = K1M09A(p, m.DUMMY1, m.DUMMY2); break;
    default: break;
  }
}

// Settings menu K1.00: calls the module functions and sets the language.
void settings_menu(Main& m) {
  Torv& p = m.program;
  console::Console& con = p.con();
  const MenuCode code = MenuCode::top().entry(0);
  for (;;) {
    // Looked up on every pass because choices 10 to 12 change K1LANG: after 11 the next pass asks
    // for the screen of language 1. The lambda runs only when that language's screen is not
    // composed yet.
    const std::string& text = p.screen(code, [&](Language language) {
      // Row 02 shows its remark in English only; choice 2 calls K1M02A in every language.
      const bool english = language == Language::kEnglish;
      return ScreenDescription{
          .frame = Frame::kSmallTwoRules,
          .unit = "TORVMAIN",
          .code = code,
          .numbers = sub_numbers(0),
          .remarks = {"K1M00A(DUM1,DUM2)", "K1M01A(DUM1,DUM2)", english ? "K1M02A(DUM1,DUM2)" : ""},
          .settings = true};
    });
    const std::int32_t choice =
        menu_step(con, text, m.values, p.K1MENU.K1MEN2, 2, {.blank_lines = true, .plus = true});

    // A code that no branch takes, such as 13 or -1, prints no header and calls nothing; the loop
    // just shows the screen again.
    if (choice >= 0 && choice <= 9) {
      header_line(con, code.chose(choice), Trailing::kBlank);
      call_module(m, choice);
    } else if (choice == 10) {
      header_line(con, code.chose(10), Trailing::kBlank);
      p.K1MENU.K1LANG = 0;
    } else if (choice == 11) {
      header_line(con, code.chose(11), Trailing::kBlank);
      p.K1MENU.K1LANG = 1;
    } else if (choice == 12) {
      header_line(con, code.chose(12), Trailing::kBlank);
      p.K1MENU.K1LANG = 2;
    } else if (choice == 99) {
      return;
    }
  }
}

// Sub-menus K1.01 to K1.09: leaf choices; entry 9 of K1.09 calls K1M99A.
void sub_menu(Main& m, int n) {
  Torv& p = m.program;
  console::Console& con = p.con();
  const MenuCode code = MenuCode::top().entry(n);
  for (;;) {
    const std::string& text = p.screen(code, [&](Language language) {
      // The digit of n is completed by the row's own: n = 3 gives "K1M30A(DUM1,DUM2)" and
      // "K1M31A(DUM1,DUM2)". These are remarks only, and choosing such a row prints its header and
      // no more.
      const std::string module = "K1M" + std::to_string(n);
      ScreenDescription d{
          .frame = n == 8 && language == Language::kEnglish ? Frame::kLarge : Frame::kSmall,
          .unit = "TORVMAIN",
          .code = code,
          .numbers = sub_numbers(n),
          .remarks = {module + "0A(DUM1,DUM2)", module + "1A(DUM1,DUM2)"}};
      if (n == 9) d.remarks[9] = "K1M99A(DUM1,DUM2)";
      return d;
    });
    const std::int32_t choice =
        menu_step(con, text, m.values, p.K1MENU.K1MEN2, 2, {.blank_lines = false, .plus = n != 9});

    // Must come before the 0 to 9 test, which would also take this choice and print the header
    // without calling K1M99A.
    if (n == 9 && choice == 9) {
      header_line(con, code.entry(9), Trailing::kBlank);
      m.DUMMY1 = 100111;
      m.DUMMY2 = 100222;
      m.ERROR1 = K1M99A(p, m.DUMMY1, m.DUMMY2);
    } else if (choice >= 0 && choice <= 9) {
      header_line(con, code.entry(choice), Trailing::kBlank);
    } else if (choice == 99) {
      return;
    }
  }
}

// The level-1 menu K1.MN.mn.mn.mn.
[[noreturn]] void level1_menu(Main& m) {
  Torv& p = m.program;
  console::Console& con = p.con();
  const MenuCode code = MenuCode::top();
  // The loop has no exit of its own: 99 ends the menus below but not this one, where it leads to a
  // pause and then the menu again. Only an exception, such as the console::Stop of a failed read,
  // leaves it.
  for (;;) {
    header_line(con, code, Trailing::kNothing);
    const std::string& text = p.screen(code, [&](Language) {
      return ScreenDescription{.frame = Frame::kLarge,
                               .unit = "TORVMAIN",
                               .code = code,
                               .numbers = kTopNumbers,
                               .remarks = {"Settings", "", "", "", "", "TORVFUNC(...) !!!"}};
    });
    const std::int32_t choice =
        menu_step(con, text, m.values, p.K1MENU.K1MEN1, 1, {.blank_lines = true, .plus = false});

    if (choice == 0) {
      header_line(con, code.entry(0), Trailing::kBlank);
      settings_menu(m);
    } else if (choice >= 1 && choice <= 9) {
      header_line(con, code.entry(choice), Trailing::kBlank);
      sub_menu(m, choice);
    } else if (choice == 99) {
      header_line(con, code.final_entry(99), Trailing::kBlank);
      // Replaces I04RES but not K1MEN1 or D08RES, so the integer typed here is never taken as a
      // menu choice.
      pause_read(con, m.values);
    }
  }
}

}  // namespace

void TORVMAIN(Torv& program, std::int32_t CMPTYP) {
  console::Console& con = program.con();
  con.write(" K1MAIN: Hello World !!\n\n");
  cmptyp_line(con, CMPTYP, false);
  cmptyp_line(con, CMPTYP, true);
  cmptyp_line(con, CMPTYP, true);
  Main m{.program = program, .values = {}};
  level1_menu(m);
}

}  // namespace torv
