/*
 * Lays out a call's arguments as fixed-column text and returns it as one string, line ends
 * included. argument_block puts header, numbers and texts in order, and the line functions it uses
 * also work on their own for larger blocks.
 */
#include "melq/routines/argument_block.h"

#include "console/padding.h"

namespace melq {

namespace {

constexpr std::size_t kTextWidth = 120;

void append_five_numbers(std::string& line, const std::array<std::int32_t, 5>& five) {
  for (std::int32_t value : five) {
    console::append_integer(line, value, 7);
    line += ',';
  }
}

}  // namespace

// The five numbers start after 1 + 6 + 14 = 21 columns, the same as the 9 + 11 + 1 of number_line,
// so both kinds of line align; change one width and the other must follow.
std::string first_number_line(std::int32_t ERROR2, const std::array<std::int32_t, 5>& five) {
  std::string line = " ";
  console::append_integer(line, ERROR2, 6);
  line.append(14, ' ');
  append_five_numbers(line, five);
  line += '\n';
  return line;
}

std::string number_line(std::int32_t first, const std::array<std::int32_t, 5>& five) {
  std::string line(9, ' ');
  console::append_integer(line, first, 11);
  line += ',';
  append_five_numbers(line, five);
  line += '\n';
  return line;
}

std::string text_line(std::string_view name, std::string_view text, std::string_view tag) {
  std::string line = " ";
  line += name;
  line += '[';
  console::append_left(line, text, kTextWidth);
  line += ']';
  line += tag;
  line += '\n';
  return line;
}

std::string argument_block(const std::array<std::string_view, 3>& header, const ArgumentValues& v) {
  std::string block;
  for (std::string_view line : header) {
    block += line;
    block += '\n';
  }
  block += first_number_line(v.ERROR2, {v.THRNUM, v.THRDUM, v.THRAR1, v.THRAR2, v.THRAR3});
  block += number_line(v.Q1CTRL, {v.TH0NUM, v.TH0FND, v.THRAR4, v.THRAR5, v.THRAR6});
  // Written out here because this row has two numbers instead of six; the same widths put TMMPTR
  // under TH0NUM.
  block.append(9, ' ');
  console::append_integer(block, v.R1CTRL, 11);
  block += ',';
  console::append_integer(block, v.TMMPTR, 7);
  block += ",\n";
  block += "\n";
  block += text_line("THRNAM", v.THRNAM, "TNA");
  block += text_line("THRDAT", v.THRDAT, "TDA");
  block += "\n";
  block += text_line("NAMSTR", v.NAMSTR, "NAM");
  block += text_line("TH8DAT", v.DATSTR, "DAT");
  block += "\n";
  return block;
}

}  // namespace melq
