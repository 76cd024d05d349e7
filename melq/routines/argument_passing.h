// TST_RN1FUN and RN1FUN, routines of the MELQMAIN unit that show how
// arguments travel into a routine and what comes back out: by-value copies
// against pointers, and where each routine keeps its arguments. No menu
// calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "console/console.h"
#include "melq/routines/phase_report.h"

namespace melq {

// Bytes each routine writes into the buffer of F1ARG4: a 57-character text
// and its zero byte. A smaller buffer receives as much of the text as it
// holds with a zero byte.
inline constexpr std::size_t kArgumentTextSize = 58;

// Prints its phase (01) report, calls RN1FUN(F1ARG1, F1ARG2, F1ARG3,
// F1ARG4), prints phase (02), changes its own copies, the integer behind
// F1ARG3 (33333) and the text in F1ARG4 (" HUVlo 2  &z" and 45 blanks), and
// prints phase (03): 99 lines in all. Returns 111111. F1ARG3 must point to
// an integer; F1ARG4 is read up to its zero byte or its end.
std::int32_t TST_RN1FUN(console::Console& con, CharCode char_code, std::int32_t F1PNTR,
                        std::int32_t F1ARG1, std::int32_t F1ARG2, std::int32_t* F1ARG3,
                        std::span<char> F1ARG4);

// Prints its phase (01) report, changes its own copies (101, 202), the
// integer behind F1ARG3 (303) and the text in F1ARG4 (" Changed 2  &z" and
// 43 blanks), and prints phase (02). Returns 111111.
std::int32_t RN1FUN(console::Console& con, CharCode char_code, std::int32_t F1ARG1,
                    std::int32_t F1ARG2, std::int32_t* F1ARG3, std::span<char> F1ARG4);

}  // namespace melq
