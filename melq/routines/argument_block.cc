#include "melq/routines/argument_block.h"

#include "melq/engine/fields.h"

namespace melq {

namespace {

constexpr std::size_t kTextWidth = 120;

std::string five_numbers(const std::array<std::int32_t, 5>& five) {
  std::string text;
  for (std::int32_t value : five) text += right_justified(value, 7) + ",";
  return text;
}

}  // namespace

std::string first_number_line(std::int32_t ERROR2, const std::array<std::int32_t, 5>& five) {
  return " " + right_justified(ERROR2, 6) + std::string(14, ' ') + five_numbers(five) + "\n";
}

std::string number_line(std::int32_t first, const std::array<std::int32_t, 5>& five) {
  return std::string(9, ' ') + right_justified(first, 11) + "," + five_numbers(five) + "\n";
}

std::string text_line(std::string_view name, std::string_view text, std::string_view tag) {
  return " " + std::string(name) + "[" + left_justified(text, kTextWidth) + "]" + std::string(tag) +
         "\n";
}

std::string argument_block(const std::array<std::string_view, 3>& header, const ArgumentValues& v) {
  std::string block;
  for (std::string_view line : header) block += std::string(line) + "\n";
  block += first_number_line(v.ERROR2, {v.THRNUM, v.THRDUM, v.THRAR1, v.THRAR2, v.THRAR3});
  block += number_line(v.Q1CTRL, {v.TH0NUM, v.TH0FND, v.THRAR4, v.THRAR5, v.THRAR6});
  block += std::string(9, ' ') + right_justified(v.R1CTRL, 11) + "," +
           right_justified(v.TMMPTR, 7) + ",\n";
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
