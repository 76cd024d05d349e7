// MELQMAIN, the main unit of the stream-format program: its start-up lines,
// its menus K1.00 (which calls the module functions) and K1.09, beside the
// top menus it shares with K1M99A.
#pragma once

#include "melq/engine/program.h"
#include "melq/engine/top_menus.h"

namespace melq {

// The screens of main's top menus, composed once for the whole run.
const TopScreens& main_screens();

// Prints the start-up lines and runs the level-1 menu; returns 0 after its
// closing dialog. A menu read that finds no number throws console::Stop.
int MELQMAIN(Melq& program);

}  // namespace melq
