// MELQM99A: the module function K1M99A, an older menu engine of its own
// that no menu path of the program reaches. It runs a top menu and ten
// level-2 menus like main's, whose menu K1.09 prints the phase reports of
// four local variables (code 8) and the call blocks (codes 9 and 10).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "MELQMAIN.h"
#include "screen.h"

namespace melq {

// Size of K1M99A's word buffer F1ARG4: a word of up to 1,023 characters and
// its end mark.
inline constexpr std::size_t kK1M99AWordBufferSize = 1024;

// K1M99A's 33 screens: its eleven menus in three languages, every banner
// line naming MEWBMAIN.
struct K1M99AScreens {
  ScreenSet top;                // level 1
  ScreenSet settings;           // K1.00
  std::vector<ScreenSet> leaf;  // K1.01 to K1.08, leaf[n - 1] for K1.0n
  ScreenSet first_tests;        // K1.09
};

const K1M99AScreens& k1m99a_screens();

// Sets K1LANG to 0 and runs the menus until the closing dialog of the top
// menu, which reads its word into a 1,024-character buffer and its last
// number into K1MEN4 with the prefix read. Returns 0. The arguments are not
// used. A menu read that finds no number throws ReadStop.
std::int32_t K1M99A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);

}  // namespace melq
