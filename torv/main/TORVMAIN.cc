/*
 * Runs the program's menus: start-up lines, then a level-1 loop that calls the settings menu or a
 * sub-menu and carries on when that returns. Each loop fetches its screen, lets menu_step show it
 * and read a choice, and acts on the number. Screens are cached by menu code and language, so they
 * are fetched again in every round to follow a change of K1LANG. A number that no branch handles
 * just brings the menu up again.
 */
#include "TORVMAIN.h"

#include <cstdio>

#include "modules.h"

namespace torv {

using notation::Language;
using notation::MenuCode;

namespace {

// Shows at least ten digits in a width of 12, so 5 gives "  0000000005" or, with plus, "
// +0000000005". Even the lowest 32-bit value needs only 11 places, so the line is 26 characters
// long and fits the buffer.
std::string cmptyp_line(std::int32_t cmptyp, bool plus) {
  char text[40];
  std::snprintf(text, sizeof text, plus ? " CMPTYP = [%+12.10d ]\n" : " CMPTYP = [%12.10d ]\n",
                cmptyp);
  return text;
}

}  // namespace

void Torv::run() {
  con_.write(" K1MAIN: Hello World !!\n\n");
  con_.write(cmptyp_line(cmptyp_, false));
  con_.write(cmptyp_line(cmptyp_, true));
  con_.write(cmptyp_line(cmptyp_, true));
  level1_menu();
}

// The level-1 menu K1.MN.mn.mn.mn.
void Torv::level1_menu() {
  const MenuCode code = MenuCode::top();
  for (;;) {
    header_line(con_, code, Trailing::kNothing);
    // The lambda runs only when this code and language have no screen yet. It may depend on
    // nothing else, since any other state would stay frozen in the cached text.
    const std::string& text = screen(code, [&](Language) {
      return ScreenDescription{.frame = Frame::kLarge,
                               .unit = "TORVMAIN",
                               .code = code,
                               .numbers = kTopNumbers,
                               .remarks = {"Settings", "", "", "", "", "TORVFUNC(...) !!!"}};
    });
    const std::int32_t choice =
        menu_step(con_, text, values_, K1MENU.K1MEN1, 1, {.blank_lines = true, .plus = false});

    if (choice == 0) {
      header_line(con_, code.entry(0), Trailing::kBlank);
      settings_menu();
    } else if (choice >= 1 && choice <= 9) {
      header_line(con_, code.entry(choice), Trailing::kBlank);
      sub_menu(choice);
    } else if (choice == 99) {
      // 99 does not leave this menu: after the pause the loop starts over.
      header_line(con_, code.final_entry(99), Trailing::kBlank);
      pause_read(con_, values_);
    }
  }
}

// Settings menu K1.00: calls the module functions and sets the language.
void Torv::settings_menu() {
  const MenuCode code = MenuCode::top().entry(0);
  for (;;) {
    const std::string& text = screen(code, [&](Language language) {
      // A remark may differ by language because each language has its own cached screen.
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
        menu_step(con_, text, values_, K1MENU.K1MEN2, 2, {.blank_lines = true, .plus = true});

    if (choice >= 0 && choice <= 9) {
      header_line(con_, code.chose(choice), Trailing::kBlank);
      call_module(choice);
    } else if (choice == 10) {
      header_line(con_, code.chose(10), Trailing::kBlank);
      // Takes effect in the next round, when screen() looks up K1LANG again; the level-1 menu and
      // the sub-menus then use it too.
      K1MENU.K1LANG = 0;
    } else if (choice == 11) {
      header_line(con_, code.chose(11), Trailing::kBlank);
      K1MENU.K1LANG = 1;
    } else if (choice == 12) {
      header_line(con_, code.chose(12), Trailing::kBlank);
      K1MENU.K1LANG = 2;
    } else if (choice == 99) {
      return;
    }
  }
}

// The module function of entry n of K1.00.
void Torv::call_module(int n) {
  // Set before every call, so each module gets the same two numbers whatever the members held
  // before.
  DUMMY1 = 100111;
  DUMMY2 = 100222;
  switch (n) {
    case 0: ERROR1 = K1M00A(*this, DUMMY1, DUMMY2); break;
    case 1: ERROR1 = K1M01A(*this, DUMMY1, DUMMY2); break;
    case 2: ERROR1 = K1M02A(*this, DUMMY1, DUMMY2); break;
    case 3: ERROR1 = K1M03A(*this, DUMMY1, DUMMY2); break;
    case 4: ERROR1 = K1M04A(*this, DUMMY1, DUMMY2); break;
    case 5: ERROR1 = K1M05A(*this, DUMMY1, DUMMY2); break;
    case 6: ERROR1 = K1M06A(*this, DUMMY1, DUMMY2); break;
    case 7: ERROR1 = K1M07A(*this, DUMMY1, DUMMY2); break;
    case 8: ERROR1 = K1M08A(*this, DUMMY1, DUMMY2); break;
    case 9: ERROR1 = K1M09A(*this, DUMMY1, DUMMY2); break;
    default: break;
  }
}

// Sub-menus K1.01 to K1.09: leaf choices; entry 9 of K1.09 calls K1M99A.
void Torv::sub_menu(int n) {
  const MenuCode code = MenuCode::top().entry(n);
  for (;;) {
    const std::string& text = screen(code, [&](Language language) {
      // The menu number becomes the tens digit: n = 3 gives K1M30A and K1M31A.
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
        menu_step(con_, text, values_, K1MENU.K1MEN2, 2, {.blank_lines = false, .plus = n != 9});

    // Must come before the general 0 to 9 test, which would also accept this 9 but only print its
    // header line.
    if (n == 9 && choice == 9) {
      header_line(con_, code.entry(9), Trailing::kBlank);
      DUMMY1 = 100111;
      DUMMY2 = 100222;
      ERROR1 = K1M99A(*this, DUMMY1, DUMMY2);
    } else if (choice >= 0 && choice <= 9) {
      header_line(con_, code.entry(choice), Trailing::kBlank);
    } else if (choice == 99) {
      return;
    }
  }
}

}  // namespace torv
