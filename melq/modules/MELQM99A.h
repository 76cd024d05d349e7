// MELQM99A: the module function K1M99A, which no menu path of the program
// reaches. It runs the top menus as main does on screens of its own, whose
// banner lines name MEWBMAIN; its menu K1.00 only reports the code chosen,
// and its menu K1.09 prints the phase reports of four local variables (code
// 8) and the call blocks (codes 9 and 10).
#pragma once

#include <cstddef>
#include <cstdint>

#include "melq/engine/program.h"
#include "melq/engine/top_menus.h"

namespace melq {

// Size of K1M99A's word buffer F1ARG4: a word of up to 1,023 characters and
// its end mark.
inline constexpr std::size_t kK1M99AWordBufferSize = 1024;

// K1M99A's 33 screens: its eleven menus in three languages, composed once.
const TopScreens& k1m99a_screens();

// Sets K1LANG to 0 and runs the menus until the closing dialog of the top
// menu, which reads its word into a 1,024-character buffer and its last
// number into K1MEN4 with the prefix read. Returns 0. The arguments are not
// used. A menu read that finds no number throws console::Stop.
std::int32_t K1M99A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);

}  // namespace melq
