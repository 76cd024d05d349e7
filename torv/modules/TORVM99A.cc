// TORVM99A: the module function K1M99A, entry 9 of main's sub-menu K1.09.
#include "torv/modules/module_menus.h"
#include "torv/modules/modules.h"

namespace torv {

using notation::Language;
using notation::MenuCode;

namespace {

constexpr std::string_view kUnit = "TOWBM99A";
constexpr EchoVariant kEcho = {.blank_lines = false, .plus = true};

// Level-4 menu m: the settings menu (m = 0) or sub-menu m.
void k1m99a_level4_menu(Torv& program, const MenuCode& code, int m, WorkingValues& values) {
  // Only m = 0 is the settings menu, so only there does level4_menu accept codes 10 to 12 and
  // store 0 to 2 in K1LANG.
  const bool settings = m == 0;
  level4_menu(program, code, settings, kEcho, values, [&](Language) {
    // The language argument goes unused, so each language gets the same description. With m = 3,
    // sub_numbers gives 30100 for row 00, 31000 to 39000 for rows 1 to 9, and 10 for the return
    // entry.
    return ScreenDescription{.frame = Frame::kSmall,
                             .unit = std::string(kUnit),
                             .code = code,
                             .numbers = sub_numbers(m),
                             .short_rows = settings,
                             .settings = settings};
  });
}

}  // namespace

// The level-3 menu K1.09.09.MN.mn.
std::int32_t K1M99A(Torv& program, [[maybe_unused]] std::int32_t& DUMMY1,
                    [[maybe_unused]] std::int32_t& DUMMY2) {
  console::Console& con = program.con();
  const MenuCode code = MenuCode::top().entry(9).entry(9);
  WorkingValues values;  // this call's own

  con.write(" K1M99A: Hello World !!\n\n");
  // A choice outside 0 to 9 and 99 matches no branch, so the header line is printed again and the
  // menu asks anew.
  for (;;) {
    header_line(con, code, Trailing::kNothing);
    const std::string& text = program.screen(code, [&](Language) {
      return ScreenDescription{.frame = Frame::kLargeNoLadders,
                               .unit = std::string(kUnit),
                               .code = code,
                               .numbers = kTopNumbers,
                               .remarks = {"Any"},
                               .short_rows = true};
    });
    const std::int32_t choice = menu_step(con, text, values, program.K1MENU.K1MEN3, 3, kEcho);

    if (choice >= 0 && choice <= 9) {
      header_line(con, code.entry(choice), Trailing::kBlank);
      // Comes back once code 99 is chosen there; the loop then shows this level-3 menu again.
      k1m99a_level4_menu(program, code.entry(choice), choice, values);
    } else if (choice == 99) {
      header_line(con, code.final_entry(99), Trailing::kBlank);
      // Unlike module_function, this returns without a pause read.
      return 10001;
    }
  }
}

}  // namespace torv
