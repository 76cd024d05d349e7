// MELQMAIN, the stream-format program: its menu state block, start-up lines,
// level-1 menu and the level-2 menus K1.00 to K1.09.
#pragma once

#include <cstdint>
#include <vector>

#include "console.h"
#include "phase_report.h"
#include "screen.h"

namespace melq {

// The screens of main's menus, composed once for the whole run.
struct MainScreens {
  ScreenSet level1;
  ScreenSet settings;           // K1.00
  std::vector<ScreenSet> leaf;  // K1.01 to K1.08, leaf[n - 1] for K1.0n
  ScreenSet first_tests;        // K1.09
};

const MainScreens& main_screens();

// Descriptions of main's screens, which K1M99A's menus reuse with their own
// unit name and remarks: the level-1 screen (whose row 04 carries a remark
// of its own per language), menu K1.0n (n = 0 to 8; K1.00 without its
// remarks and settings rows) and menu K1.09.
ScreenDescription level1_description(std::string_view row04_remark);
ScreenDescription leaf_description(int n);
ScreenDescription first_tests_description();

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

  console::Console& con() { return con_; }
  CharCode char_code() const { return char_code_; }

  // The menu state block: the code chosen at each level, and the language.
  std::int32_t K1MEN1 = 0;
  std::int32_t K1MEN2 = 0;
  std::int32_t K1MEN3 = 0;
  std::int32_t K1MEN4 = 0;
  std::int32_t K1LANG = 0;

 private:
  void start_up();
  void settings_menu();
  void call_module(std::int32_t number);
  void leaf_menu(std::int32_t n);
  void first_tests_menu();

  console::Console& con_;
  const std::int32_t cmptyp_;
  const std::int32_t compval_;
  const CharCode char_code_;
};

}  // namespace melq
