// The one implementation behind the module functions K1M00A to K1M09A, which
// differ only in their number, and the level-4 menu loop that they share
// with K1M99A.
#pragma once

#include <cstdint>
#include <string>

#include "notation/language.h"
#include "notation/menu_code.h"
#include "torv/engine/menu_step.h"
#include "torv/engine/program.h"
#include "torv/engine/screen.h"

namespace torv {

// Runs module function K1M0nA (n = 0 to 9). Returns 0.
std::int32_t module_function(Torv& program, int n);

// Runs level-4 menu `code`, whose header line its parent has printed, until
// code 99: codes 00 to 09 print the header line of their entry, and in a
// settings menu codes 10 to 12 also set K1LANG to 0, 1, 2. The screens come
// from `describe`; `values` are the calling module function's.
template <class Describe>
void level4_menu(Torv& program, const notation::MenuCode& code, bool settings, EchoVariant echo,
                 WorkingValues& values, Describe describe) {
  console::Console& con = program.con();
  for (;;) {
    const std::string& text = program.screen(code, describe);
    const std::int32_t choice = menu_step(con, text, values, program.K1MENU.K1MEN4, 4, echo);

    if (choice >= 0 && choice <= 9) {
      header_line(con, code.entry(choice), Trailing::kBlank);
    } else if (settings && choice >= 10 && choice <= 12) {
      header_line(con, code.entry(choice), Trailing::kBlank);
      program.K1MENU.K1LANG = choice - 10;
    } else if (choice == 99) {
      return;
    }
  }
}

}  // namespace torv
