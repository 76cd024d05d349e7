// MELQMAIN, the stream-format program: its menu state block, start-up lines,
// and its menus K1.00 and K1.09 beside the top menus it shares with K1M99A.
#pragma once

#include <cstdint>

#include "console.h"
#include "phase_report.h"
#include "top_menus.h"

namespace melq {

// The screens of main's top menus, composed once for the whole run.
const TopScreens& main_screens();

// The program: the console it reads and writes, its build-profile values and
// the menu state block that main and the module functions share.
class Melq {
 public:
  // `char_code` is how the profile shows a character's code in the phase
  // reports of the test routines.
  Melq(console::Console& con, std::int32_t cmptyp, std::int32_t compval,
       CharCode char_code = CharCode::kSigned);

  // Prints the start-up lines and runs the level-1 menu; returns 0 after its
  // closing dialog. A menu read that finds no number throws ReadStop.
  int run();

  // The console the program reads and writes.
  console::Console& con() { return con_; }
  // How the profile shows a character's code.
  CharCode char_code() const { return char_code_; }

  // The menu state block: the code chosen at each level, and the language.
  std::int32_t K1MEN1 = 0;
  std::int32_t K1MEN2 = 0;
  std::int32_t K1MEN3 = 0;
  std::int32_t K1MEN4 = 0;
  std::int32_t K1LANG = 0;

 private:
  void start_up();

  console::Console& con_;
  const std::int32_t cmptyp_;
  const std::int32_t compval_;
  const CharCode char_code_;
};

}  // namespace melq
