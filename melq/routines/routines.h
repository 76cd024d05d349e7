// Routines of the MELQMAIN unit beside its menus: the thread-entry routines
// THRFUN and TH1FUN to TH4FUN, TST_RN9THR, the text printers STRTST and
// ST1FUN, and the value-copy routines I04ST4 (which K1M99A calls) and IS4FUN.
// None of them starts a thread or reads input; they print to the console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/console.h"

namespace melq {

// Bytes THRFUN, TH1FUN and TH2FUN write into each of the buffers of THRNAM
// and THRDAT: a 58-character text and its zero byte. A smaller buffer
// receives as much of the text as it holds with a zero byte.
inline constexpr std::size_t kThreadTextSize = 59;

// The signature the five thread-entry routines share. The integers passed
// by reference stand for the pointers to the caller's integers; THRNAM and
// THRDAT are buffers the routine may overwrite, NAMSTR and DATSTR texts it
// only reads. Every text is read up to its zero byte or its buffer's end.
using ThreadEntry = std::int32_t(console::Console& con, std::int32_t THRNUM, std::int32_t& THRDUM,
                                 std::int32_t& THRAR1, std::int32_t& THRAR2, std::int32_t& THRAR3,
                                 std::int32_t Q1CTRL, std::int32_t TH0NUM, std::int32_t& TH0FND,
                                 std::int32_t& THRAR4, std::int32_t& THRAR5, std::int32_t& THRAR6,
                                 std::int32_t R1CTRL, std::int32_t TMMPTR, std::span<char> THRNAM,
                                 std::span<char> THRDAT, std::span<const char> NAMSTR,
                                 std::span<const char> DATSTR);

// Each prints its start text and its argument block, makes its changes,
// prints the argument block again (reading every integer and text anew) and
// its end text, and returns 123456.
// THRFUN: THRNAM " Geaendert 111 !", THRDAT " Geaendert 222 !" (each padded
// to 58 characters), then THRAR1 11111, THRAR2 22222; 32 lines.
ThreadEntry THRFUN;
// TH1FUN and TH2FUN: THRNAM, then THRDAT " THnFUN: Geaendert THRNAM !"
// (padded to 58 characters), then THRAR1 11111, THRAR2 22222; 32 and 31
// lines.
ThreadEntry TH1FUN;
ThreadEntry TH2FUN;
// TH3FUN and TH4FUN: TH0FND 13 and 14; 31 lines each.
ThreadEntry TH3FUN;
ThreadEntry TH4FUN;

// Prints " End of TST_RN9THR ! " and an empty line; returns 9243.
std::int32_t TST_RN9THR(console::Console& con);

// Print "\n STRTST: [%-30s] (s) !\n" and "\n S1FUN: [%-30s] (s) !\n".
void STRTST(console::Console& con, std::string_view text);
void ST1FUN(console::Console& con, std::string_view text);

// Store I04DA4 into I04VA4, then I04DA3 into I04VA3, then I04DA2 into
// I04VA2 (where two of them are one integer, the later store wins), and
// return I04DA1. IS4FUN does the same with its own names.
std::int32_t I04ST4(std::int32_t& I04VA2, std::int32_t& I04VA3, std::int32_t& I04VA4,
                    std::int32_t I04DA1, std::int32_t I04DA2, std::int32_t I04DA3,
                    std::int32_t I04DA4);
std::int32_t IS4FUN(std::int32_t& IVALU2, std::int32_t& IVALU3, std::int32_t& IVALU4,
                    std::int32_t IDATA1, std::int32_t IDATA2, std::int32_t IDATA3,
                    std::int32_t IDATA4);

}  // namespace melq
