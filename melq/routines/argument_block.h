// The argument block of the thread-entry routines and the call blocks of
// K1M99A share their number and text lines: signed decimal numbers
// right-justified in fixed fields, texts in 120 columns between brackets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace melq {

// " %6d              %7d,%7d,%7d,%7d,%7d,": a blank, ERROR2 in 6 columns,
// 14 blanks and five numbers in 7 columns, each followed by a comma.
std::string first_number_line(std::int32_t ERROR2, const std::array<std::int32_t, 5>& five);

// "         %11d,%7d,%7d,%7d,%7d,%7d,": 9 blanks, the first number in 11
// columns and a comma, then five numbers in 7 columns with their commas.
std::string number_line(std::int32_t first, const std::array<std::int32_t, 5>& five);

// " NAME[", the text in at least 120 columns, "]" and the tag.
std::string text_line(std::string_view name, std::string_view text, std::string_view tag);

// What one argument block shows, in the order of the thread-entry routines'
// arguments: integers (by value, or the integer behind a pointer) and texts.
struct ArgumentValues {
  std::int32_t ERROR2 = 0;
  std::int32_t THRNUM = 0, THRDUM = 0, THRAR1 = 0, THRAR2 = 0, THRAR3 = 0;
  std::int32_t Q1CTRL = 0, TH0NUM = 0, TH0FND = 0, THRAR4 = 0, THRAR5 = 0, THRAR6 = 0;
  std::int32_t R1CTRL = 0, TMMPTR = 0;
  std::string_view THRNAM, THRDAT, NAMSTR, DATSTR;
};

// The 13 lines of one argument block: the three header lines (each given
// without its line end), the number lines, an empty line, the THRNAM and
// THRDAT lines, an empty line, the NAMSTR and DATSTR lines (the latter
// labelled TH8DAT) and an empty line.
std::string argument_block(const std::array<std::string_view, 3>& header,
                           const ArgumentValues& values);

}  // namespace melq
