// The top menus that main and K1M99A both run: the level-1 menu, the
// settings menu K1.00, the leaf menus K1.01 to K1.08 and the first-tests menu
// K1.09. Their screens name the unit that runs them and carry its remarks;
// codes 0 to 9 of K1.00 and 8 to 10 of K1.09 do what the unit gives them to
// do.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "melq/engine/program.h"
#include "melq/engine/screen.h"

namespace melq {

// The unit name and the remarks in which the top screens of main and of
// K1M99A differ.
struct TopUnit {
  std::string_view name;  // MELQMAIN or MEWBMAIN: the banner lines of all but K1.09
  std::array<std::string_view, 3> level1_row04;  // in English, German and French
  std::string_view level1_row05;
  std::array<std::string_view, 3> settings_remarks;  // rows 00 to 02 of K1.00
};

// The screens of one unit's top menus, each composed when first shown.
struct TopScreens {
  explicit TopScreens(const TopUnit& unit);

  ScreenSet level1;
  ScreenSet settings;           // K1.00
  std::vector<ScreenSet> leaf;  // K1.01 to K1.08, leaf[n - 1] for K1.0n
  ScreenSet first_tests;        // K1.09, whose banner line names MEWBMAIN for both units
};

// What a unit does with a code: a callable of the unit's, which the menus
// call while it lives and neither copy nor keep. Nothing to allocate and
// nothing to destroy, also when a read's stop unwinds the menus.
class CodeAction {
 public:
  template <class Callable>
  CodeAction(const Callable& callable)
      : callable_(&callable),
        call_([](const void* c, std::int32_t code) { (*static_cast<const Callable*>(c))(code); }) {}
  // A temporary callable would be gone before the menus call it.
  template <class Callable>
  CodeAction(const Callable&& callable) = delete;

  void operator()(std::int32_t code) const { call_(callable_, code); }

 private:
  const void* callable_;
  void (*call_)(const void*, std::int32_t);
};

// What one unit's menus do with the codes in which main and K1M99A differ.
struct TopChoices {
  // Codes 0 to 9 of K1.00, after their header line.
  CodeAction settings;
  // Codes 8, 9 and 10 of K1.09, after their header line.
  CodeAction first_tests;
};

// Runs the level-1 menu on `screens` until its closing dialog, which reads
// its word into `word_buffer` and its last number into K1MEN4 with the
// prefix read. A menu read that finds no number throws console::Stop.
void top_menus(Melq& program, const TopScreens& screens, const TopChoices& choices,
               std::span<char> word_buffer);

}  // namespace melq
