#include "torv/modules/module_menus.h"

#include <string>

namespace torv {

using notation::Language;
using notation::MenuCode;

namespace {

// Level-4 menu m of the module function whose unit is `unit`: its settings
// menu (m = 0) or its sub-menu m, whose code is `code`.
void module_level4_menu(Torv& program, const MenuCode& code, const std::string& unit, int m,
                        WorkingValues& values) {
  const bool settings = m == 0;
  level4_menu(program, code, settings, {.blank_lines = settings, .plus = m != 9}, values,
              [&](Language language) {
                Frame frame = settings ? Frame::kSmallTwoRules : Frame::kSmall;
                // Sub-menu 8 is the one whose frame depends on the language: kLarge in English,
                // kSmall otherwise.
                if (m == 8 && language == Language::kEnglish) frame = Frame::kLarge;
                ScreenDescription d{.frame = frame,
                                    .unit = unit,
                                    .code = code,
                                    .numbers = sub_numbers(m),
                                    .settings = settings};
                // Display text only: choosing 09 here prints that entry's header line and calls no
                // module function.
                if (m == 9) d.remarks[9] = "K1M99A(DUM1,DUM2)";
                return d;
              });
}

}  // namespace

// The level-3 menu K1.00.0n.MN.mn.
std::int32_t module_function(Torv& program, int n) {
  console::Console& con = program.con();
  const MenuCode code = MenuCode::top().entry(0).entry(n);
  // n = 2 gives TORVM02A. With n outside 0 to 9 the name would exceed eight characters, and '0' +
  // n in the greeting would not be a digit.
  const std::string unit = "TORVM0" + std::to_string(n) + "A";
  WorkingValues values;  // this call's own

  con.write(" K1M0");
  con.write(static_cast<char>('0' + n));
  con.write("A: Hello World !!\n\n");
  for (;;) {
    header_line(con, code, Trailing::kNothing);
    const std::string& text = program.screen(code, [&](Language) {
      return ScreenDescription{.frame = Frame::kLarge,
                               .unit = unit,
                               .code = code,
                               .numbers = kTopNumbers,
                               .remarks = {"Settings"}};
    });
    const std::int32_t choice = menu_step(con, text, values, program.K1MENU.K1MEN3, 3,
                                          {.blank_lines = true, .plus = false});

    if (choice >= 0 && choice <= 9) {
      header_line(con, code.entry(choice), Trailing::kBlank);
      module_level4_menu(program, code.entry(choice), unit, choice, values);
    } else if (choice == 99) {
      header_line(con, code.final_entry(99), Trailing::kBlank);
      pause_read(con, values);
      return 0;
    }
  }
}

}  // namespace torv
