/*
 * Runs the stream-format program from its start-up lines through the level-1 menu to the closing
 * dialog, and describes the screens on the way. The descriptions build on a level-1 and a leaf
 * form, and main's screens are composed from them once, on first use. Each menu is a loop that
 * reads a code into the shared state block, acts on it and leaves on 99; the level-1 loop calls
 * the level-2 loops, so their return leads back to it. K1LANG goes into every menu step, which
 * makes a new language apply from the next step on.
 */
#include "MELQMAIN.h"

#include <array>
#include <string>

#include "menu_step.h"
#include "modules.h"
#include "reads.h"

namespace melq {

using console::Console;

namespace {

// The arguments main passes to every module function.
constexpr std::int32_t kDummy1 = 100111;
constexpr std::int32_t kDummy2 = 100222;

// Menu K1.00.
ScreenDescription settings_description() {
  // Row 00 loses the remark "Settings" but keeps its number 100; rows 03 to 09 stay as
  // leaf_description() made them.
  ScreenDescription d = leaf_description(0);
  d.rows[0].remark = "ERROR1 = K1M00A( DUMMY1, DUMMY2)";
  d.rows[1].remark = "ERROR1 = K2M01A( DUMMY1, DUMMY2)";
  d.rows[2].remark = "ERROR1 = K2M02A( DUMMY1, DUMMY2)";
  d.extra = settings_rows();
  return d;
}

MainScreens build_main_screens() {
  // Only the level-1 menu takes three descriptions, since its row 04 remark differs by language.
  MainScreens screens{
      .level1 = ScreenSet(level1_description("ZZZ"), level1_description("XXX"),
                          level1_description("YYY")),
      .settings = ScreenSet(settings_description()),
      .leaf = {},
      .first_tests = ScreenSet(first_tests_description()),
  };
  for (int n = 1; n <= 8; ++n) screens.leaf.emplace_back(leaf_description(n));
  return screens;
}

}  // namespace

ScreenDescription level1_description(std::string_view row04_remark) {
  return {.frame = Frame::kLarge,
          .unit = "MELQMAIN",
          .level = 1,
          .code = "K1.MN.mn.mn.mn",
          .rows = {{{20, "Settings"},
                    {10000, ""},
                    {20000, ""},
                    {30000, ""},
                    {40000, row04_remark},
                    {50000, "K1FUNC( THRNUM ... *DATSTR ) ;"},
                    {60000, ""},
                    {70000, ""},
                    {80000, ""},
                    {90000, "First Tests"}}},
          .extra = {},
          .back = kReturnTop};
}

// Row 00 of menu K1.0n reads "Settings" and has the entry number n0100, row
// c the number nc000.
ScreenDescription leaf_description(int n) {
  // For n = 3 the code is K1.03.MN.mn.mn, row 00 has the number 30100 and row 04 has 34000; for n
  // = 0 the two numbers are 100 and 4000.
  return {.frame = Frame::kSmall,
          .unit = "MELQMAIN",
          .level = 2,
          .code = "K1." + two_digits(n) + ".MN.mn.mn",
          .rows = numbered_rows({n * 10000 + 100, "Settings"}, n * 10000, 1000),
          .extra = {},
          .back = kReturnSub};
}

// Built from the leaf form with n = 9, so row 00 keeps "Settings" and the number 90100. The unit
// is set here already, which lets K1M99A use the description as it is.
ScreenDescription first_tests_description() {
  ScreenDescription d = leaf_description(9);
  d.unit = "MEWBMAIN";
  d.rows[8].remark = "TST_RN1TST";
  d.rows[9].remark = "TST_RN9TST";
  d.extra = {{99100, "K1FUNC"}};
  return d;
}

// The static is composed on the first call only, so the menu methods can ask for it each time they
// are entered.
const MainScreens& main_screens() {
  static const MainScreens screens = build_main_screens();
  return screens;
}

Melq::Melq(Console& con, std::int32_t cmptyp, std::int32_t compval, CharCode char_code)
    : con_(con), cmptyp_(cmptyp), compval_(compval), char_code_(char_code) {}

void Melq::start_up() {
  header_line(con_, "K1.MN.mn.mn.mn");
  con_.write("\n CMPTYP  = " + field11(cmptyp_) + "   !");
  con_.write("\n CMPTYP  = " + field11(cmptyp_) + "   !");
  con_.write("\n CMPTYP  = " + field11(cmptyp_) + "\n\n");
  header_line(con_, "K1.MN.mn.mn.mn");
  con_.write("\n MELQMAIN:  Hallo  Hallo  001 !");
  con_.write("\n MELQMAIN:  Hallo  Hallo  001 !\n");
  // Both lines below print K1MEN4, so it has to be set first. It is shared state, and the closing
  // dialog later reads its last number into it.
  K1MEN4 = compval_;
  con_.write("\n COMPVAL = " + field11(K1MEN4) + "\n\n");
  con_.write("\n CMPILE  = " + field11(K1MEN4) + "\n\n");
  con_.write("\n K1MAIN:  Hallo  Hallo  001 !");
  con_.write("\n K1MAIN:  Hallo  Hallo  001 !\n");
  K1LANG = 0;
}

// The level-1 menu, the program's main loop.
int Melq::run() {
  start_up();
  const MainScreens& screens = main_screens();
  for (;;) {
    header_line(con_, "K1.MN.mn.mn.mn");
    // A code without a branch below, such as 10, does nothing, and the loop prints the header and
    // asks again.
    menu_step(con_, screens.level1, K1LANG, Base::kPrefix, K1MEN1);
    if (K1MEN1 == 0) {
      settings_menu();
    } else if (K1MEN1 >= 1 && K1MEN1 <= 8) {
      header_line(con_, "K1." + two_digits(K1MEN1) + ".MN.mn.mm");
      leaf_menu(K1MEN1);
    } else if (K1MEN1 == 9) {
      header_line(con_, "K1.09.MN.mn.mm");
      first_tests_menu();
    } else if (K1MEN1 == 99) {
      std::array<char, kWordBufferSize> word;
      closing_dialog(con_, word, Base::kPrefix, K1MEN4);
      return 0;
    }
  }
}

// Menu K1.00: the language and the module functions.
void Melq::settings_menu() {
  const MainScreens& screens = main_screens();
  for (;;) {
    // The code is read with the decimal base here, while the other menus of main use the prefix
    // base.
    menu_step(con_, screens.settings, K1LANG, Base::kDecimal, K1MEN2);
    if (K1MEN2 >= 0 && K1MEN2 <= 9) {
      header_line(con_, "K1.00." + two_digits(K1MEN2) + ".MN.mn");
      // The module function gets the whole program and may change the state block, the language
      // included. The loop reads K1MEN2 anew afterwards, so nothing here relies on its old value.
      call_module(K1MEN2);
    } else if (K1MEN2 == 10) {
      header_line(con_, "K1.00.10.MN.mn");
      K1LANG = 0;
    } else if (K1MEN2 == 11) {
      header_line(con_, "K1.00.11.MN.mn");
      K1LANG = 1;
    } else if (K1MEN2 == 12) {
      header_line(con_, "K1.00.12.MN.mn");
      K1LANG = 2;
    } else if (K1MEN2 == 99) {
      return;
    }
  }
}

// The module function of entry `number` of menu K1.00; its result is not used.
void Melq::call_module(std::int32_t number) {
  switch (number) {
    case 0: K1M00A(*this, kDummy1, kDummy2); break;
    case 1: K1M01A(*this, kDummy1, kDummy2); break;
    case 2: K1M02A(*this, kDummy1, kDummy2); break;
    case 3: K1M03A(*this, kDummy1, kDummy2); break;
    case 4: K1M04A(*this, kDummy1, kDummy2); break;
    case 5: K1M05A(*this, kDummy1, kDummy2); break;
    case 6: K1M06A(*this, kDummy1, kDummy2); break;
    case 7: K1M07A(*this, kDummy1, kDummy2); break;
    case 8: K1M08A(*this, kDummy1, kDummy2); break;
    case 9: K1M09A(*this, kDummy1, kDummy2); break;
    default: break;
  }
}

// Menus K1.01 to K1.08: leaf choices only.
void Melq::leaf_menu(std::int32_t n) {
  // n has to be 1 to 8, as run() ensures, because menu K1.0n is stored at index n - 1.
  const ScreenSet& screen = main_screens().leaf[static_cast<std::size_t>(n - 1)];
  for (;;) {
    menu_step(con_, screen, K1LANG, Base::kPrefix, K1MEN2);
    if (K1MEN2 >= 0 && K1MEN2 <= 9) {
      header_line(con_, "K1." + two_digits(n) + "." + two_digits(K1MEN2) + ".MN.mn");
    } else if (K1MEN2 == 99) {
      return;
    }
  }
}

// Menu K1.09 "First Tests".
void Melq::first_tests_menu() {
  const MainScreens& screens = main_screens();
  for (;;) {
    menu_step(con_, screens.first_tests, K1LANG, Base::kPrefix, K1MEN2);
    if (K1MEN2 >= 0 && K1MEN2 <= 7) {
      header_line(con_, "K1.09." + two_digits(K1MEN2) + ".MN.mn");
    } else if (K1MEN2 == 8 || K1MEN2 == 9) {
      header_line(con_, "K1.09." + two_digits(K1MEN2) + ".MN.mn");
      // Codes 8 and 9 print only the rule pair here; K1M99A's menu K1.09 runs print tests after
      // it.
      con_.write(rule_pair());
    } else if (K1MEN2 == 10) {
      header_line(con_, "K1.09.10.MN.mn");
    } else if (K1MEN2 == 99) {
      return;
    }
  }
}

}  // namespace melq
