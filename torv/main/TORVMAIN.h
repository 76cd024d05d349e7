// The record-format program TORVMAIN: its main program and module functions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "console.h"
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

// The rows of a menu whose code (as its header shows it) is `menu_code`,
// with MN at the level being chosen. Row 00 has entry number `row0`, row k
// `base + k * step`; `settings` adds rows 10 to 12; the return entry gets
// `return_number`. Remarks are empty but the settings and return rows'.
std::vector<Row> menu_rows(std::string_view menu_code, int row0, int base, int step, bool settings,
                           int return_number);

class Torv {
 public:
  Torv(console::Console& con, std::int32_t cmptyp) : con_(con), cmptyp_(cmptyp) {}

  // The start-up lines, then the level-1 menu for ever. Leaves only through
  // ErrorStop, when a read fails.
  [[noreturn]] void run();

  // The module functions; the arguments are neither read nor changed.
  std::int32_t K1M00A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);
  std::int32_t K1M01A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);
  std::int32_t K1M02A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);
  std::int32_t K1M03A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);
  std::int32_t K1M04A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);
  std::int32_t K1M05A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);
  std::int32_t K1M06A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);
  std::int32_t K1M07A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);
  std::int32_t K1M08A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);
  std::int32_t K1M09A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);
  std::int32_t K1M99A(std::int32_t& DUMMY1, std::int32_t& DUMMY2);

  K1MENU_t K1MENU;

 private:
  void level1_menu();
  void settings_menu_k100();
  void sub_menu_k10n(int n);
  void call_module(int n);

  // The shared body of K1M00A to K1M09A, and its level-4 menus.
  std::int32_t module_function(int n);
  void module_level4_menu(int n, int m, WorkingValues& values);
  void k1m99a_level4_menu(int m, WorkingValues& values);
  // The loop of every level-4 menu: leaf choices print their header line,
  // codes 10 to 12 of a settings menu set the language, 99 returns.
  void level4_loop(const std::string& menu_code, bool settings, EchoVariant echo,
                   WorkingValues& values,
                   const std::function<ScreenDescription(Language)>& describe);

  // The screen of a menu in the language in force, composed once.
  template <class Describe>
  const std::string& screen(std::string_view menu_code, Describe describe);

  console::Console& con_;
  std::int32_t cmptyp_;
  WorkingValues values_;  // the main program's
  std::int32_t DUMMY1 = 0, DUMMY2 = 0, ERROR1 = 0;
  std::unordered_map<std::string, std::string> screens_;
};

template <class Describe>
const std::string& Torv::screen(std::string_view menu_code, Describe describe) {
  Language language = language_of(K1MENU.K1LANG);
  std::string key(menu_code);
  key.push_back(static_cast<char>('0' + static_cast<int>(language)));
  auto it = screens_.find(key);
  if (it == screens_.end()) {
    it = screens_.emplace(std::move(key), compose_screen(describe(language), language)).first;
  }
  return it->second;
}

}  // namespace torv
