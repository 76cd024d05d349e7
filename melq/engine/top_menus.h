// The top menus that main and K1M99A both run: the level-1 menu and the leaf
// menus K1.01 to K1.08 below it. Their screens name the unit that runs them
// and carry its remarks; menus K1.00 and K1.09 do different things in each,
// and each defines its own.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "melq/engine/screen.h"

namespace melq {

class Melq;

// The remarks in which the top screens of main and of K1M99A differ.
struct TopRemarks {
  std::array<std::string_view, 3> level1_row04;  // in English, German and French
  std::string_view level1_row05;
  std::array<std::string_view, 3> settings_rows;  // rows 00 to 02 of K1.00
};

// The screens of the top menus, composed once: the level-1 menu, K1.00 and
// K1.01 to K1.08 with the banner line of `unit` (MELQMAIN or MEWBMAIN),
// and K1.09, whose banner line names MEWBMAIN in both.
struct TopScreens {
  // Composes the eleven menus of `unit` in the three languages.
  TopScreens(std::string_view unit, const TopRemarks& remarks);

  ScreenSet level1;
  ScreenSet settings;           // K1.00
  std::vector<ScreenSet> leaf;  // K1.01 to K1.08, leaf[n - 1] for K1.0n
  ScreenSet first_tests;        // K1.09
};

// One run of the top menus on the program's menu state block. A unit
// derives from it and defines its menus K1.00 and K1.09.
class TopMenus {
 public:
  // Menus on `screens` that read and change the state block of `program`.
  TopMenus(Melq& program, const TopScreens& screens);
  virtual ~TopMenus() = default;

  // Runs the level-1 menu until its closing dialog, which reads its word
  // into `word_buffer` and its last number into K1MEN4 with the prefix read.
  // A menu read that finds no number throws console::Stop.
  void run(std::span<char> word_buffer);

 protected:
  // Menu K1.00, on code 0 of the level-1 menu; returns on its code 99.
  virtual void settings_menu() = 0;
  // Menu K1.09, on code 9 after its header line; returns on its code 99.
  virtual void first_tests_menu() = 0;

  Melq& p_;
  console::Console& con_;
  const TopScreens& screens_;

 private:
  void leaf_menu(std::int32_t n);
};

}  // namespace melq
