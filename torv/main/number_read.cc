#include "number_read.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "error_stop.h"
#include "shown.h"

// The conversion is correctly rounded only where every operation on doubles
// is one IEEE binary64 operation: not with the excess precision of the x87
// unit, which rounds twice (32-bit x86 needs -msse2 -mfpmath=sse).
static_assert(FLT_EVAL_METHOD == 0, "doubles must be evaluated in double precision");

namespace torv {

namespace {

using console::Console;

constexpr std::uint32_t kMaxRepeat = 200000000;

// Significant digits kept for the conversion; any further nonzero digit is
// kept as one sticky digit. More than the 767 that can decide the rounding
// of an 8-byte real.
constexpr int kKeptDigits = 800;

// Bound for decimal exponents and exponent digits, far beyond any exponent
// that still matters and far below overflow of int64.
constexpr std::int64_t kExponentBound = 1'000'000'000'000'000;

using console::kShownBytes;

// Bytes of an unreadable item that are read to tell its length: an item
// without end (say, standard input from /dev/zero) must not keep the program
// reading.
constexpr std::uint64_t kLookAhead = 1024;

bool is_blank(int c) {
  return c == ' ' || c == '\t' || c == '\r';
}
bool is_separator(int c) {
  return c == ',' || c == '/' || c == ';';
}
bool ends_item(int c) {
  return is_blank(c) || is_separator(c) || c == '\n' || c == Console::kEnd;
}
bool is_digit(int c) {
  return c >= '0' && c <= '9';
}
bool is_sign(int c) {
  return c == '+' || c == '-';
}
bool is_exponent_letter(int c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q';
}
int lower(int c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

std::int64_t clamp_exponent(std::int64_t e) {
  return e > kExponentBound ? kExponentBound : e < -kExponentBound ? -kExponentBound : e;
}

// The item being read: its bytes come from the console through take(), and
// the item keeps only their count and the first few for the message.
class Item {
 public:
  Item(Console& con, const char* wanted) : con_(con), wanted_(wanted) {}

  int peek() { return con_.peek(); }

  int take() {
    int c = con_.get();
    if (shown_len_ < kShownBytes) shown_[shown_len_++] = static_cast<char>(c);
    ++length_;
    return c;
  }

  // Passes over blank lines and the blanks before the item. Returns false
  // for a null item at the start of the line: a comma, slash or semicolon,
  // also when blank lines of this read came before it. Throws at the end of
  // the input.
  bool find() {
    for (;;) {
      int c = con_.peek();
      if (c == Console::kEnd) {
        throw ErrorStop{std::string("TORVMAIN: input ended where ") + wanted_ + " was expected\n"};
      }
      if (!is_blank(c) && c != '\n') break;
      con_.get();
    }
    if (!is_separator(con_.peek())) return true;
    con_.get();
    return false;
  }

  // Drops the rest of the line, through its line end, unread.
  void drop_line() { con_.skip_line(); }

  // Takes the rest of the item, up to kLookAhead bytes in all, and stops
  // with a message that quotes it.
  [[noreturn]] void fail(const char* reason = nullptr) {
    while (length_ < kLookAhead && !ends_item(con_.peek())) take();
    // The length is told exactly up to kLookAhead bytes.
    const bool cut = length_ > kLookAhead || !ends_item(con_.peek());
    std::string message = "TORVMAIN: cannot read \"";
    console::append_shown(message, std::string_view(shown_, shown_len_), "\"\\");
    message += '"';
    if (cut) {
      message += "... (more than " + std::to_string(kLookAhead) + " bytes)";
    } else if (length_ > shown_len_) {
      message += "... (" + std::to_string(length_) + " bytes)";
    }
    message += " as ";
    message += wanted_;
    if (reason != nullptr) {
      message += ": ";
      message += reason;
    }
    message += '\n';
    throw ErrorStop{std::move(message)};
  }

  // Takes a word in any case; stops at the first byte that differs.
  void expect_word(const char* word) {
    for (; *word != '\0'; ++word) {
      if (lower(peek()) != *word) fail();
      take();
    }
  }

 private:
  Console& con_;
  const char* wanted_;
  char shown_[kShownBytes];
  std::size_t shown_len_ = 0;
  std::uint64_t length_ = 0;
};

// A count of digits that stops growing once it passes `limit`.
class Count {
 public:
  explicit Count(std::uint64_t limit) : limit_(limit) {}
  void add(int digit) {
    if (value_ <= limit_) value_ = value_ * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t limit_;
  std::uint64_t value_ = 0;
};

// What the first step of a read found at the start of the item.
enum class Lead {
  kNothing,  // no digit: the value begins here
  kDigits,   // digits and no '*': they are the value's first digits
  kFactor,   // a repeat factor: the value begins after its '*'
  kNull,     // a repeat factor that ends the item: a null item
};

// The optional repeat factor: digits and a '*' at the start of the item,
// the digits from 1 to 200000000. Until a '*' shows, the digits may as well
// be the value's own, so each one is also given to `value_digit`.
template <class ValueDigit>
Lead read_repeat_factor(Item& item, ValueDigit value_digit) {
  Count factor(kMaxRepeat);
  bool any_digit = false;
  while (is_digit(item.peek())) {
    const int c = item.take();
    factor.add(c);
    value_digit(c);
    any_digit = true;
  }
  if (!any_digit) return Lead::kNothing;
  if (item.peek() != '*') return Lead::kDigits;
  item.take();
  if (factor.value() == 0 || factor.value() > kMaxRepeat) {
    item.fail("the repeat factor must be 1 to 200000000");
  }
  return ends_item(item.peek()) ? Lead::kNull : Lead::kFactor;
}

// The digits of a decimal number in canonical form: value = 0.d1d2... times
// ten to the power point_, with d1 nonzero.
class Decimal {
 public:
  void add_digit(int c, bool fraction) {
    if (count_ == 0 && c == '0') {
      if (fraction) point_ = clamp_exponent(point_ - 1);
      return;
    }
    if (count_ < kKeptDigits) {
      digits_[count_++] = static_cast<char>(c);
    } else if (c != '0') {
      sticky_ = true;
    }
    if (!fraction) point_ = clamp_exponent(point_ + 1);
  }

  // The nearest 8-byte real to the value times ten to the power `exponent`.
  double value(bool negative, std::int64_t exponent) const {
    // Beyond these bounds the value is far outside the range of 8-byte
    // reals, and the exponent stays short for from_chars.
    double magnitude = 0.0;
    std::int64_t point = clamp_exponent(point_ + exponent);
    if (count_ > 0 && point > 310) {
      magnitude = std::numeric_limits<double>::infinity();
    } else if (count_ > 0 && point >= -330) {
      char text[kKeptDigits + 16];
      int n = count_;
      std::copy(digits_, digits_ + n, text);
      if (sticky_) text[n++] = '1';
      std::int64_t scale = point - n;
      text[n++] = 'e';
      char* end = std::to_chars(text + n, text + sizeof text, scale).ptr;
      const fast_float::from_chars_result r = fast_float::from_chars(text, end, magnitude);
      if (r.ec == std::errc::result_out_of_range) {
        magnitude = point > 0 ? std::numeric_limits<double>::infinity() : 0.0;
      }
    }
    return negative ? -magnitude : magnitude;
  }

 private:
  char digits_[kKeptDigits];
  int count_ = 0;
  bool sticky_ = false;
  std::int64_t point_ = 0;
};

// The exponent after the mantissa: a letter and an optional sign, or a sign
// alone, then one or more digits up to the end of the item.
std::int64_t read_exponent(Item& item) {
  if (is_exponent_letter(item.peek())) item.take();
  bool negative = false;
  if (is_sign(item.peek())) negative = item.take() == '-';
  if (!is_digit(item.peek())) item.fail();
  Count digits(kExponentBound);
  while (is_digit(item.peek())) digits.add(item.take());
  if (!ends_item(item.peek())) item.fail();
  std::int64_t e = clamp_exponent(static_cast<std::int64_t>(digits.value()));
  return negative ? -e : e;
}

// "inf" or "infinity", or "nan" with an optional "(text)", in any case.
double read_word(Item& item, bool negative) {
  if (lower(item.peek()) == 'i') {
    item.expect_word("inf");
    if (!ends_item(item.peek())) {
      item.expect_word("inity");
      if (!ends_item(item.peek())) item.fail();
    }
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
  item.expect_word("nan");
  if (item.peek() == '(') {
    item.take();
    for (int c = item.peek(); c != ')'; c = item.peek()) {
      if (ends_item(c) || c < 0x21 || c > 0x7e) item.fail();
      item.take();
    }
    item.take();
  }
  if (!ends_item(item.peek())) item.fail();
  return std::numeric_limits<double>::quiet_NaN();
}

std::optional<double> read_number_item(Item& item) {
  // 1. The repeat factor, or the first digits of the mantissa.
  Decimal decimal;
  const Lead lead = read_repeat_factor(item, [&](int c) { decimal.add_digit(c, false); });
  if (lead == Lead::kNull) return std::nullopt;
  if (lead == Lead::kFactor) decimal = Decimal();  // the digits were the factor's
  bool any_digit = lead == Lead::kDigits;

  // 2. The sign, before any digit.
  bool negative = false;
  if (!any_digit && is_sign(item.peek())) negative = item.take() == '-';

  // 3. "inf", "infinity" or "nan" in place of the mantissa.
  const int first = lower(item.peek());
  if (!any_digit && (first == 'i' || first == 'n')) return read_word(item, negative);

  // 4. The rest of the mantissa: digits, with one point among them.
  bool point = false;
  for (int c = item.peek(); is_digit(c) || (c == '.' && !point); c = item.peek()) {
    item.take();
    if (c == '.') {
      point = true;
    } else {
      any_digit = true;
      decimal.add_digit(c, point);
    }
  }
  if (!any_digit) item.fail();

  // 5. The end of the item, or the exponent.
  if (ends_item(item.peek())) return decimal.value(negative, 0);
  if (!is_exponent_letter(item.peek()) && !is_sign(item.peek())) item.fail();
  return decimal.value(negative, read_exponent(item));
}

// A plain decimal number that lies whole in `text` (the input already read):
// an optional sign, up to 19 significant digits with an optional point and
// an optional exponent of up to four digits, ended by a separator, a blank
// or a line end. Converts it without copying it and sets `length` to its
// bytes. Returns nullopt for anything else, which the step-by-step read then
// reads (or rejects) itself.
std::optional<double> plain_number(std::string_view text, std::size_t& length) {
  std::size_t i = 0;
  auto at = [&](std::size_t k) {
    return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
  };
  const bool negative = at(i) == '-';
  if (is_sign(at(i))) ++i;

  std::uint64_t w = 0;
  int significant = 0;
  int after_point = 0;
  bool any_digit = false;
  bool point = false;
  for (;; ++i) {
    const int c = at(i);
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!is_digit(c)) break;
    any_digit = true;
    if (point) ++after_point;
    if (w == 0 && c == '0') continue;
    if (++significant > 19) return std::nullopt;
    w = w * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (!any_digit) return std::nullopt;

  int exponent = 0;
  if (is_exponent_letter(at(i)) || is_sign(at(i))) {
    if (is_exponent_letter(at(i))) ++i;
    const bool down = at(i) == '-';
    if (is_sign(at(i))) ++i;
    int digits = 0;
    for (; is_digit(at(i)); ++i) {
      if (++digits > 4) return std::nullopt;
      exponent = exponent * 10 + (at(i) - '0');
    }
    if (digits == 0) return std::nullopt;
    if (down) exponent = -exponent;
  }
  // The item must end inside `text`, at a byte that ends an item.
  if (i >= text.size() || !ends_item(at(i))) return std::nullopt;

  const std::int64_t q = std::int64_t{exponent} - after_point;
  double value = 0.0;
  if (w <= (std::uint64_t{1} << 53) && q >= -22 && q <= 22) {
    // Both operands exact: one correctly rounded operation.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    value = static_cast<double>(w);
    value = q < 0 ? value / kPowers[-q] : value * kPowers[q];
  } else {
    const fast_float::adjusted_mantissa am =
        fast_float::compute_float<fast_float::binary_format<double>>(q, w);
    if (am.power2 < 0) return std::nullopt;  // too close to call: the full conversion decides
    fast_float::to_float(false, am, value);
  }
  length = i;
  return negative ? -value : value;
}

std::optional<std::int32_t> read_pause_item(Item& item) {
  // 1. The repeat factor, or the first digits of the integer.
  Count magnitude(std::uint64_t{1} << 31);
  const Lead lead = read_repeat_factor(item, [&](int c) { magnitude.add(c); });
  if (lead == Lead::kNull) return std::nullopt;
  if (lead == Lead::kFactor) magnitude = Count(std::uint64_t{1} << 31);

  // 2. The sign and the digits, or the rest of the digits.
  bool negative = false;
  if (lead != Lead::kDigits) {
    if (is_sign(item.peek())) negative = item.take() == '-';
    if (!is_digit(item.peek())) item.fail();
  }
  while (is_digit(item.peek())) magnitude.add(item.take());
  if (!ends_item(item.peek())) item.fail();

  // 3. The range.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (magnitude.value() > limit) item.fail("it lies outside -2147483648 to 2147483647");
  const std::int64_t value = static_cast<std::int64_t>(magnitude.value());
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<double> read_number(Console& con) {
  Item item(con, "a number");
  std::optional<double> number;
  if (item.find()) {
    // A plain number that lies whole in the input read so far is converted
    // where it lies; anything else is read step by step.
    std::size_t length = 0;
    number = plain_number(con.buffered(), length);
    if (number) {
      con.take(length);
    } else {
      number = read_number_item(item);
    }
  }
  item.drop_line();
  return number;
}

std::optional<std::int32_t> read_pause(Console& con) {
  Item item(con, "an integer");
  std::optional<std::int32_t> value;
  if (item.find()) value = read_pause_item(item);
  item.drop_line();
  return value;
}

}  // namespace torv
