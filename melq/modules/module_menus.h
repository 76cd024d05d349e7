// The one implementation behind the module functions K1M00A to K1M09A: they
// differ only in their number, and K1M00A greets on entry.
#pragma once

#include <cstdint>
#include <vector>

#include "melq/engine/program.h"
#include "melq/engine/screen.h"

namespace melq {

// What sets one module function apart from the others.
struct Module {
  int number = 0;         // 0 to 9: K1M03A is number 3
  bool greeting = false;  // prints " Hallo  Hallo  001 !" after its entry lines
};

// The screens of one module function, composed once for the whole run.
struct ModuleScreens {
  ScreenSet top;               // level 3
  ScreenSet settings;          // level-4 menu 00
  std::vector<ScreenSet> sub;  // level-4 menus 01 to 09, sub[s - 1] for menu s
};

// The screens of the module function of this number (0 to 9).
const ModuleScreens& module_screens(int number);

// Runs the module function: its entry lines, its top menu with the settings
// menu and sub-menus below it, and the closing dialog. Returns 0.
std::int32_t module_function(Melq& program, const Module& module);

}  // namespace melq
