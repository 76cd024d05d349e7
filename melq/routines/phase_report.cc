#include "melq/routines/phase_report.h"

#include <cstddef>

#include "console/padding.h"

namespace melq {

namespace {

constexpr std::size_t kHexWidth = 16;
constexpr std::size_t kDecimalWidth = 20;
constexpr std::size_t kTextWidth = 70;

std::string hex_digits(std::uint32_t bits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  // Digits come from the low end and go in front. The body runs once even for 0, which therefore
  // shows as "0" and not as an empty field.
  do {
    digits.insert(digits.begin(), kDigits[bits % 16]);
    bits /= 16;
  } while (bits != 0);
  return digits;
}

}  // namespace

std::uint32_t bits_of(std::int32_t value) {
  return static_cast<std::uint32_t>(value);
}

std::uint32_t address_bits(const void* address) {
  // On a 64-bit build the upper half is dropped, so different addresses can show the same number.
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address));
}

std::int32_t first_char_code(std::string_view text, CharCode char_code) {
  if (text.empty()) return 0;
  const auto byte = static_cast<unsigned char>(text.front());
  if (char_code == CharCode::kUnsigned) return byte;
  // Byte 0xE4 gives -28 here and 228 in the unsigned case.
  return static_cast<signed char>(byte);
}

std::string hex_and_decimal(std::uint32_t bits) {
  std::string field;
  console::append_right(field, hex_digits(bits), kHexWidth);
  field += "h ";
  console::append_integer(field, static_cast<std::int32_t>(bits), kDecimalWidth);
  return field;
}

PhaseReport::PhaseReport(std::string_view routine, int phase) : label_(" ") {
  label_ += routine;
  label_ += '(';
  console::append_integer(label_, phase, 2, 2);
  label_ += "):";
}

std::string PhaseReport::plain(std::string_view name, std::uint32_t bits) const {
  return number_line("   ", name, bits);
}

std::string PhaseReport::behind(std::string_view name, std::uint32_t bits) const {
  return number_line("  *", name, bits);
}

std::string PhaseReport::address(std::string_view name, std::uint32_t bits) const {
  return number_line("  &", name, bits);
}

std::string PhaseReport::text(std::string_view name, std::string_view text) const {
  return text_line("   ", name, text);
}

std::string PhaseReport::text_again(std::string_view name, std::string_view text) const {
  return text_line("  &", name, text);
}

std::string PhaseReport::number_line(std::string_view mark, std::string_view name,
                                     std::uint32_t bits) const {
  return label_ + std::string(mark) + std::string(name) + " = " + hex_and_decimal(bits) + ",\n";
}

std::string PhaseReport::text_line(std::string_view mark, std::string_view name,
                                   std::string_view text) const {
  std::string line = label_;
  line += mark;
  line += name;
  line += " = [";
  console::append_left(line, text, kTextWidth);
  line += "]\n";
  return line;
}

}  // namespace melq
