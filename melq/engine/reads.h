// The reads of MELQMAIN: the two integer reads of the menus and the word read
// of the closing dialog. All of them work on the console's one input stream
// and leave the first character after their item unread for the next read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/console.h"

namespace melq {

// How a number read chooses the base of its digits.
enum class Base {
  kPrefix,   // hexadecimal after 0x or 0X, octal after a leading 0, else decimal
  kDecimal,  // always decimal: a leading 0 is an ordinary digit
};

// The characters a read takes of an item before it knows the item is no
// number: a sign, a "0" and an "x" at most. Held in place: a read that
// stops leaves nothing to destroy on the way to the stop.
class Taken {
 public:
  void add(char c) { text_[size_++] = c; }
  std::string_view view() const { return {text_, size_}; }
  bool empty() const { return size_ == 0; }

 private:
  char text_[3];
  std::size_t size_ = 0;
};

// What one number read found.
struct NumberRead {
  enum class Outcome { kNumber, kEnd, kNotANumber };
  Outcome outcome = Outcome::kEnd;
  // kNumber: the number, saturated to -2147483648 .. 2147483647.
  std::int32_t value = 0;
  // kNotANumber: the characters of the item that the read took before it
  // failed (a sign, "0x"), and why the item is no number where that is more
  // than "it does not begin with a digit" (else empty).
  Taken taken;
  std::string_view reason;
};

// Skips white space and reads one integer in the given base. The first
// character that cannot continue the number is left unread; at an item that
// cannot begin a number only the sign and "0x" already looked at are taken.
NumberRead read_number(console::Console& con, Base base);

// The read of a menu: returns the number read, or throws console::Stop at
// the end of the input or at an item that cannot begin a number. The message
// quotes the item (non-printable bytes escaped, a long item shortened).
std::int32_t read_menu_number(console::Console& con, Base base);

// Size of the word buffer of main and of each module function: a word of up
// to 2,559 characters and its end mark.
inline constexpr std::size_t kWordBufferSize = 2560;

// Skips white space, then takes every character up to the next white-space
// character or the end of the input. Stores at most buffer.size() - 1 of them
// followed by an end mark ('\0') and takes the rest of a longer word without
// storing it. Returns the number of characters stored: 0 at the end of input.
std::size_t read_word(console::Console& con, std::span<char> buffer);

}  // namespace melq
