/*
 * Builds fixed-width fields by adding blanks before or after a text. An integer is first turned
 * into digits in a stack buffer of the calling function and then padded like a text.
 */
#include "console/padding.h"

#include <charconv>

namespace console {

namespace {

// The decimal digits of the magnitude, with at least `digits` of them, and
// the sign: what a field of `value` holds before its blanks.
std::string_view number_text(char (&text)[48], std::int64_t value, std::size_t digits, bool plus) {
  char* const end = text + sizeof text;
  // Negating in unsigned arithmetic is defined even for the smallest 64-bit value, whose magnitude
  // 9223372036854775808 has no signed form.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char* begin = end;
  // The body runs once even for 0, which gives "0"; the zero fill after it stops one byte short of
  // the buffer's start, keeping room for a sign.
  do {
    *--begin = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (static_cast<std::size_t>(end - begin) < digits && begin > text + 1) *--begin = '0';
  if (value < 0) {
    *--begin = '-';
  } else if (plus) {
    *--begin = '+';
  }
  // The view points into the caller's array, so it must be used before that goes away.
  return {begin, static_cast<std::size_t>(end - begin)};
}

}  // namespace

void append_left(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  if (text.size() < width) out.append(width - text.size(), ' ');
}

void append_right(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out += text;
}

void append_integer(std::string& out, std::int64_t value, std::size_t width, std::size_t digits,
                    bool plus) {
  char text[48];
  append_right(out, number_text(text, value, digits, plus), width);
}

void append_integer_left(std::string& out, std::int64_t value, std::size_t width) {
  char text[48];
  append_left(out, number_text(text, value, 1, false), width);
}

}  // namespace console
