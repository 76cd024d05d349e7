// MELQMAIN, the main unit of the stream-format program: its start-up lines,
// then the top menus it shares with K1M99A, whose menu K1.00 calls the module
// functions from main.
#pragma once

#include "melq/engine/program.h"
#include "melq/engine/top_menus.h"

namespace melq {

// The screens of main's top menus, kept for the whole run.
const TopScreens& main_screens();

// Prints the start-up lines and runs the level-1 menu; returns 0 after its
// closing dialog. A menu read that finds no number throws console::Stop.
int MELQMAIN(Melq& program);

}  // namespace melq
