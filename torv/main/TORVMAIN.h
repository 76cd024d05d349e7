// TORVMAIN, the record-format program: its menu state block, start-up
// lines, level-1 menu and the level-2 menus K1.00 to K1.09.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "console.h"
#include "language.h"
#include "menu_code.h"
#include "menu_step.h"
#include "screen.h"

namespace torv {

// The menu state block: the code chosen at each level, and the language.
struct K1MENU_t {
  std::int32_t K1MEN1 = 0;
  std::int32_t K1MEN2 = 0;
  std::int32_t K1MEN3 = 0;
  std::int32_t K1MEN4 = 0;
  std::int32_t K1LANG = 0;
};

// The program: the console it reads and writes, the menu state block that
// main and the module functions share, and the screens shown so far.
class Torv {
 public:
  Torv(console::Console& con, std::int32_t cmptyp) : con_(con), cmptyp_(cmptyp) {}

  // The start-up lines, then the level-1 menu for ever. Leaves only through
  // ErrorStop, when a read fails.
  [[noreturn]] void run();

  // The console the program reads and writes.
  console::Console& con() { return con_; }

  // The screen of menu `code` in the language K1LANG picks, composed from
  // describe(language) the first time it is shown.
  template <class Describe>
  const std::string& screen(const notation::MenuCode& code, Describe describe);

  K1MENU_t K1MENU;

 private:
  [[noreturn]] void level1_menu();
  void settings_menu();
  void sub_menu(int n);
  void call_module(int n);

  console::Console& con_;
  const std::int32_t cmptyp_;
  WorkingValues values_;  // the main program's
  std::int32_t DUMMY1 = 0, DUMMY2 = 0, ERROR1 = 0;
  // Composed screens by menu code key and language.
  std::unordered_map<std::uint64_t, std::string> screens_;
};

template <class Describe>
const std::string& Torv::screen(const notation::MenuCode& code, Describe describe) {
  const notation::Language language = notation::language_of(K1MENU.K1LANG);
  const std::uint64_t key = std::uint64_t{code.key()} << 2 | static_cast<std::uint64_t>(language);
  auto it = screens_.find(key);
  if (it == screens_.end()) {
    it = screens_.emplace(key, compose_screen(describe(language), language)).first;
  }
  return it->second;
}

}  // namespace torv
