// What every menu of MELQMAIN is made of: header line, menu step (screen,
// read, echo line), ACTION line and closing dialog.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/console.h"
#include "melq/engine/reads.h"
#include "melq/engine/screen.h"
#include "notation/menu_code.h"

namespace melq {

// Writes " Menu:  ", the menu code, a blank and a line end.
void header_line(console::Console& con, const notation::MenuCode& code);

// One showing of a menu after its header line: writes the screen that the
// language test picks for K1LANG, reads one number in `base` into
// `level_variable` and writes the echo line of the screen's level (the
// bracketed form at level 4). Throws console::Stop when the read finds no number.
void menu_step(console::Console& con, const ScreenSet& screens, std::int32_t K1LANG, Base base,
               std::int32_t& level_variable);

// Writes the ACTION line of a module function: " K1M03A:  ACTION = [ ",
// the menu code of the chosen entry, 21 blanks, "] " and a line end.
void action_line(console::Console& con, std::string_view module, const notation::MenuCode& code);

// The closing dialog of a top menu: greets, reads one word into
// `word_buffer` and echoes it, then reads one number into K1MEN4 in
// `last_read`. That last read ends the dialog whatever it finds; at the end
// of the input or an item that is no number K1MEN4 keeps its value.
void closing_dialog(console::Console& con, std::span<char> word_buffer, Base last_read,
                    std::int32_t& K1MEN4);

// Writes the value in decimal, left-justified and blank-filled to 11
// columns.
void write_field11(console::Console& con, std::int32_t value);

}  // namespace melq
