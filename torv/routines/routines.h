// Routines of the main program's unit that no menu calls.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "notation/arguments.h"

namespace torv {

// A text of fixed length, blank-filled: the buffer the routines drivers pass.
using Text1024 = notation::TextBuffer;

// Returns IDATA1 as it was on entry, then stores IDATA2, IDATA3 and IDATA4
// in IVALU2, IVALU3 and IVALU4, in that order.
std::int32_t IS4(std::int32_t& IVALU2, std::int32_t& IVALU3, std::int32_t& IVALU4,
                 std::int32_t& IDATA1, std::int32_t& IDATA2, std::int32_t& IDATA3,
                 std::int32_t& IDATA4);

// Stores I04DA4, I04DA3 and I04DA2 in I04VA4, I04VA3 and I04VA2, in that
// order, then returns I04DA1 as it is after the stores.
std::int32_t I04ST4(std::int32_t& I04VA2, std::int32_t& I04VA3, std::int32_t& I04VA4,
                    std::int32_t& I04DA1, std::int32_t& I04DA2, std::int32_t& I04DA3,
                    std::int32_t& I04DA4);

// The thread-entry routine: prints its arguments and a counting loop (25
// lines) and returns 110011. Changes none of its arguments.
std::int32_t THRFUN(console::Console& con, std::int32_t& THRNUM, std::int32_t& THRDUM,
                    std::int32_t& THRAR1, std::int32_t& THRAR2, std::int32_t& THRAR3,
                    std::int32_t& Q1CTRL, std::int32_t& TH0NUM, std::int32_t& TH0FND,
                    std::int32_t& THRAR4, std::int32_t& THRAR5, std::int32_t& THRAR6,
                    std::int32_t& R1CTRL, std::int32_t& TMMPTR, Text1024& THRNAM, Text1024& THRDAT,
                    Text1024& NAMSTR, Text1024& DATSTR);

}  // namespace torv
