#include "melq/main/MELQMAIN.h"

#include <array>

#include "melq/engine/menu_step.h"
#include "melq/engine/reads.h"
#include "melq/modules/modules.h"
#include "notation/menu_code.h"

namespace melq {

using console::Console;
using notation::MenuCode;

namespace {

// The arguments main passes to every module function.
constexpr std::int32_t kDummy1 = 100111;
constexpr std::int32_t kDummy2 = 100222;

constexpr TopUnit kMain = {
    .name = "MELQMAIN",
    .level1_row04 = {"ZZZ", "XXX", "YYY"},
    .level1_row05 = "K1FUNC( THRNUM ... *DATSTR ) ;",
    .settings_remarks = {"ERROR1 = K1M00A( DUMMY1, DUMMY2)", "ERROR1 = K2M01A( DUMMY1, DUMMY2)",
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

void start_up(Melq& p) {
  Console& con = p.con();
  header_line(con, MenuCode::top());
  for (const char* after : {"   !", "   !", "\n\n"}) {
    con.write("\n CMPTYP  = ");
    write_field11(con, p.cmptyp());
    con.write(after);
  }
  header_line(con, MenuCode::top());
  con.write("\n MELQMAIN:  Hallo  Hallo  001 !");
  con.write("\n MELQMAIN:  Hallo  Hallo  001 !\n");
  p.K1MEN4 = p.compval();
  for (const char* label : {"\n COMPVAL = ", "\n CMPILE  = "}) {
    con.write(label);
    write_field11(con, p.K1MEN4);
    con.write("\n\n");
  }
  con.write("\n K1MAIN:  Hallo  Hallo  001 !");
  con.write("\n K1MAIN:  Hallo  Hallo  001 !\n");
  p.K1LANG = 0;
}

}  // namespace

const TopScreens& main_screens() {
  static const TopScreens screens(kMain);
  return screens;
}

// Codes 0 to 9 of K1.00 call the module functions; codes 8 and 9 of K1.09
// print the rule pair.
int MELQMAIN(Melq& program) {
  start_up(program);
  Console& con = program.con();
  const auto settings = [&program](std::int32_t code) { call_module(program, code); };
  const auto first_tests = [&con](std::int32_t code) {
    if (code == 8 || code == 9) con.write(rule_pair());
  };
  const TopChoices choices = {.settings = settings, .first_tests = first_tests};
  std::array<char, kWordBufferSize> word;
  top_menus(program, main_screens(), choices, word);
  return 0;
}

}  // namespace melq
