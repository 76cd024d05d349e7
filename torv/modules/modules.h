// The module functions of TORVMAIN, one per source TORVM00A to TORVM09A and
// TORVM99A. The two arguments are neither read nor changed.
#pragma once

#include <cstdint>

#include "torv/engine/program.h"

namespace torv {

// K1M0nA serves entry n of main's menu K1.00: its greeting, its level-3
// menu K1.00.0n.MN.mn and the level-4 menus below it, until its return
// entry's pause read. Returns 0. Throws console::Stop when a read fails.
std::int32_t K1M00A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);
std::int32_t K1M01A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);
std::int32_t K1M02A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);
std::int32_t K1M03A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);
std::int32_t K1M04A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);
std::int32_t K1M05A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);
std::int32_t K1M06A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);
std::int32_t K1M07A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);
std::int32_t K1M08A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);
std::int32_t K1M09A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);

// K1M99A serves entry 9 of main's sub-menu K1.09: its greeting, its level-3
// menu K1.09.09.MN.mn and the level-4 menus below it, until its return
// entry. Returns 10001. Throws console::Stop when a read fails.
std::int32_t K1M99A(Torv& program, std::int32_t& DUMMY1, std::int32_t& DUMMY2);

}  // namespace torv
