// The phase reports of MELQMAIN's test routines: numeric lines that show a
// 32-bit quantity in hexadecimal and in decimal, and text lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "melq/engine/profile.h"

namespace melq {

// The 32 bits a numeric line shows for an integer: its two's complement.
std::uint32_t bits_of(std::int32_t value);

// The 32 bits a numeric line shows for an address: its low 32 bits.
std::uint32_t address_bits(const void* address);

// The code of the text's first character widened to 32 bits; 0 for an empty
// text.
std::int32_t first_char_code(std::string_view text, CharCode char_code);

// The hex-and-decimal field (38 columns): the bits as an unsigned
// hexadecimal number with upper-case digits in 16 columns, "h", a blank,
// and the same bits as a signed decimal number in 20 columns.
std::string hex_and_decimal(std::uint32_t bits);

// The lines of one phase report of one routine, labelled " <routine>(<nn>):"
// and the name of what they show. Each line ends with its line end; the
// empty lines between the groups are the caller's.
class PhaseReport {
 public:
  PhaseReport(std::string_view routine, int phase);

  // "   NAME = ", the field and a comma: a value, or the address a pointer
  // holds.
  std::string plain(std::string_view name, std::uint32_t bits) const;
  // "  *NAME = ", the field and a comma: what a pointer points to.
  std::string behind(std::string_view name, std::uint32_t bits) const;
  // "  &NAME = ", the field and a comma: where the routine keeps NAME.
  std::string address(std::string_view name, std::uint32_t bits) const;
  // "   NAME = [", the text in at least 70 columns, "]".
  std::string text(std::string_view name, std::string_view text) const;
  // "  &NAME = [", the text in at least 70 columns, "]".
  std::string text_again(std::string_view name, std::string_view text) const;

 private:
  std::string number_line(std::string_view mark, std::string_view name, std::uint32_t bits) const;
  std::string text_line(std::string_view mark, std::string_view name, std::string_view text) const;

  std::string label_;
};

}  // namespace melq
