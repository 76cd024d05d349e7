// The menu step that every menu of the record-format program repeats.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "notation/menu_code.h"

namespace torv {

// The working values of one unit (the main program, or one call of a module
// function). The first number read sets all three.
struct WorkingValues {
  double D08RES = 0.0;  // the number read; a null item keeps it
  std::int32_t I04RES = 0;
  float S04RES = 0.0f;
};

// How a menu echoes its number.
struct EchoVariant {
  bool blank_lines;  // two empty lines before the first echo line
  bool plus;         // "+" on the level-variable and I04RES lines
};

// What follows the code on a header line.
enum class Trailing {
  kNothing,  // a menu's own heading, printed before its screen
  kBlank,    // the header of the entry just chosen
};

// Two empty lines, then " Menu: " and the code, with one blank after it
// when `trailing` says so.
void header_line(console::Console& con, const notation::MenuCode& code, Trailing trailing);

// Prints the screen, reads one number (a null item keeps D08RES), stores the
// rounded code in `level_variable` and I04RES, sets S04RES and prints the
// echo. Returns the code. Throws console::Stop when the read fails.
std::int32_t menu_step(console::Console& con, const std::string& screen, WorkingValues& values,
                       std::int32_t& level_variable, int level, EchoVariant echo);

// The pause read: one integer into I04RES (a null item keeps it); no echo.
void pause_read(console::Console& con, WorkingValues& values);

}  // namespace torv
