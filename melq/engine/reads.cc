#include "melq/engine/reads.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>
#include <utility>

#include "console/shown.h"

namespace melq {

namespace {

using console::Console;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using console::kShownBytes;

bool is_white_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Nonzero when one of the eight bytes of `bytes` is below 0x21: taking 0x21
// from such a byte borrows into its high bit, which ~bytes keeps only where
// the byte was below 0x80. A borrow may flag a byte above such a byte too,
// but a word without one gives zero.
std::uint64_t has_byte_below_0x21(std::uint64_t bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  return (bytes - kOnes * 0x21) & ~bytes & kHighs;
}

// The length of the word that begins `text`: up to its first white-space
// character, or all of it. A word can be gigabytes long, and only a byte
// below 0x21 can be white space: sixteen bytes are tested at once, and
// looked at one by one only when one of them is below 0x21.
std::size_t word_length(std::string_view text) {
  auto eight_bytes = [&](std::size_t at) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text.data() + at, sizeof bytes);
    return bytes;
  };
  std::size_t n = 0;
  for (; n + 16 <= text.size(); n += 16) {
    if ((has_byte_below_0x21(eight_bytes(n)) | has_byte_below_0x21(eight_bytes(n + 8))) == 0) {
      continue;
    }
    for (std::size_t i = n; i < n + 16; ++i) {
      if (is_white_space(static_cast<unsigned char>(text[i]))) return i;
    }
  }
  while (n < text.size() && !is_white_space(static_cast<unsigned char>(text[n]))) ++n;
  return n;
}

void skip_white_space(Console& con) {
  while (is_white_space(con.peek())) con.get();
}

// The value of c as a digit of the radix, or -1.
int digit_value(int c, int radix) {
  int d = -1;
  if (c >= '0' && c <= '9') {
    d = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    d = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    d = c - 'A' + 10;
  }
  return d < radix ? d : -1;
}

// The magnitude of the digits read so far. It stops growing once it is
// beyond every value the 32-bit range can hold, so any number of digits can
// be taken without overflow.
class Magnitude {
 public:
  void add(int digit, int radix) {
    value_ = value_ * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
    if (value_ > kBeyond) value_ = kBeyond;
  }

  std::int32_t saturated(bool negative) const {
    if (negative) {
      if (value_ >= kMinMagnitude) return kMin;
      return static_cast<std::int32_t>(-static_cast<std::int64_t>(value_));
    }
    if (value_ > static_cast<std::uint64_t>(kMax)) return kMax;
    return static_cast<std::int32_t>(value_);
  }

 private:
  static constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 31;
  static constexpr std::uint64_t kBeyond = kMinMagnitude + 1;
  std::uint64_t value_ = 0;
};

NumberRead not_a_number(NumberRead read, std::string_view reason) {
  read.outcome = NumberRead::Outcome::kNotANumber;
  read.reason = reason;
  return read;
}

// Takes up to kShownBytes of the failed item (what the read took
// included) and builds the message that quotes them. The rest of a longer
// item is not read: an endless item must not keep the program reading.
std::string not_a_number_message(Console& con, const NumberRead& read) {
  std::string item(read.taken.view());
  while (item.size() < kShownBytes) {
    const int c = con.peek();
    if (c == Console::kEnd || is_white_space(c)) break;
    item += static_cast<char>(con.get());
  }
  const int next = con.peek();
  const bool longer = next != Console::kEnd && !is_white_space(next);

  std::string message = con.message({"cannot read \""});
  console::append_shown(message, item, "\"\\");
  message += '"';
  if (longer) message += "...";
  message += " as a number";
  if (!read.reason.empty()) {
    message += ": ";
    message += read.reason;
  }
  message += '\n';
  return message;
}

}  // namespace

NumberRead read_number(Console& con, Base base) {
  NumberRead read;

  // White space, across any number of lines.
  skip_white_space(con);
  if (con.peek() == Console::kEnd) return read;

  // Optional sign.
  bool negative = false;
  if (con.peek() == '+' || con.peek() == '-') {
    negative = con.peek() == '-';
    read.taken.add(static_cast<char>(con.get()));
  }

  // The base: 0x or 0X for hexadecimal, a leading 0 for octal (that 0 is the
  // number's first digit), else decimal.
  int radix = 10;
  bool have_digit = false;
  if (base == Base::kPrefix && con.peek() == '0') {
    read.taken.add(static_cast<char>(con.get()));
    if (con.peek() == 'x' || con.peek() == 'X') {
      read.taken.add(static_cast<char>(con.get()));
      radix = 16;
      if (digit_value(con.peek(), radix) < 0) {
        return not_a_number(std::move(read), "no hexadecimal digit after 0x");
      }
    } else {
      radix = 8;
      have_digit = true;
    }
  }

  // Digits of the base, up to the first character that is none.
  Magnitude magnitude;
  for (int d = digit_value(con.peek(), radix); d >= 0; d = digit_value(con.peek(), radix)) {
    con.get();
    magnitude.add(d, radix);
    have_digit = true;
  }
  if (!have_digit) {
    const std::string_view reason = read.taken.empty() ? "" : "no digit after the sign";
    return not_a_number(std::move(read), reason);
  }

  read.outcome = NumberRead::Outcome::kNumber;
  read.value = magnitude.saturated(negative);
  read.taken = {};
  return read;
}

std::int32_t read_menu_number(Console& con, Base base) {
  const NumberRead read = read_number(con, base);
  if (read.outcome == NumberRead::Outcome::kNumber) return read.value;
  if (read.outcome == NumberRead::Outcome::kEnd) {
    throw console::Stop{con.message({"input ended where a number was expected\n"})};
  }
  throw console::Stop{not_a_number_message(con, read)};
}

std::size_t read_word(Console& con, std::span<char> buffer) {
  assert(!buffer.empty());
  const std::size_t limit = buffer.size() - 1;  // room for the end mark

  skip_white_space(con);
  // The word is taken a buffer's worth at a time: a word may be far longer
  // than what is stored of it.
  std::size_t length = 0;
  while (con.peek() != Console::kEnd) {
    const std::string_view rest = con.buffered();
    const std::size_t n = word_length(rest);
    const std::size_t stored = std::min(n, limit - length);
    std::copy_n(rest.data(), stored, buffer.data() + length);
    length += stored;
    con.take(n);
    if (n < rest.size()) break;  // white space ends the word
  }
  buffer[length] = '\0';
  return length;
}

}  // namespace melq
