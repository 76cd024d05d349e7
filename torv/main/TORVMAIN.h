// TORVMAIN, the main unit of the record-format program: its start-up lines,
// its level-1 menu and its level-2 menus K1.00 to K1.09, from which it calls
// the module functions.
#pragma once

#include <cstdint>

#include "torv/engine/program.h"

namespace torv {

// The start-up lines with the profile's CMPTYP, then the level-1 menu for
// ever. Leaves only through console::Stop, when a read fails.
[[noreturn]] void TORVMAIN(Torv& program, std::int32_t CMPTYP);

}  // namespace torv
