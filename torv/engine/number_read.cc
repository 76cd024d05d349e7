#include "torv/engine/number_read.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "console/shown.h"
#include "torv/engine/decimal.h"

namespace torv {

namespace {

using console::Console;

constexpr std::uint32_t kMaxRepeat = 200000000;

// Bytes of an unreadable item that are read to tell its length: an item
// without end (say, standard input from /dev/zero) must not keep the program
// reading.
constexpr std::uint64_t kLookAhead = 1024;

constexpr const char* kRepeatRange = "the repeat factor must be 1 to 200000000";
constexpr const char* kPauseRange = "it lies outside -2147483648 to 2147483647";

bool is_blank(int c) {
  return c == ' ' || c == '\t' || c == '\r';
}
bool is_separator(int c) {
  return c == ',' || c == '/' || c == ';';
}
bool ends_item(int c) {
  // The blanks, separators and the line end as bits of one word: one test
  // for the byte that follows every item.
  constexpr std::uint64_t kEnders = std::uint64_t{1} << ' ' | std::uint64_t{1} << '\t' |
                                    std::uint64_t{1} << '\r' | std::uint64_t{1} << '\n' |
                                    std::uint64_t{1} << ',' | std::uint64_t{1} << '/' |
                                    std::uint64_t{1} << ';';
  if (c == Console::kEnd) return true;
  return static_cast<unsigned>(c) < 64 && (kEnders >> c & 1) != 0;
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

// The magnitude negated when `negative`, by its sign bit: numbers of either
// sign come in no order a branch could foresee.
double with_sign(double magnitude, bool negative) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) ^ std::uint64_t{negative}
                                                                             << 63);
}

// Whether the eight bytes at `p` are all digits: each byte's high half is 3
// and adding 6 to it carries into no high half.
bool eight_digits(const char* p) {
  std::uint64_t bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  constexpr std::uint64_t kHighHalves = 0xf0f0f0f0f0f0f0f0u;
  constexpr std::uint64_t kThrees = 0x3030303030303030u;
  return (bytes & kHighHalves) == kThrees &&
         ((bytes + 0x0606060606060606u) & kHighHalves) == kThrees;
}

// The bytes of an item, as the scan below takes them, come from one of two
// sources with the same calls: peek() (the next byte, or kEnd) and take()
// (takes it and returns it); mantissa() when the mantissa begins (after the
// sign and any repeat factor) and digit() for each of its digits; and
// magnitude(), the value of the mantissa and exponent scanned.
//
// Bytes already read from the system, in place: the scan of a number that
// lies whole in them takes nothing from the console until it has ended, and
// then takes its length at once; its digits stay where they lie and are
// converted from there. Past them peek() gives kOutside, which ends no item
// and begins none, so an item that reaches past them fails here and is read
// again from the console. So does a number whose exponent is not written as
// in C (a letter D or Q, or a sign alone), which these bytes cannot be
// converted from as they lie.
class Buffered {
 public:
  static constexpr int kOutside = -2;

  explicit Buffered(std::string_view bytes) : at_(bytes.data()), end_(at_ + bytes.size()) {}

  int peek() const { return at_ < end_ ? static_cast<unsigned char>(*at_) : kOutside; }
  int take() { return static_cast<unsigned char>(*at_++); }
  const char* at() const { return at_; }

  void mantissa() { mantissa_ = at_; }
  void digit(int, bool) {}

  // Takes the digits that follow, eight at a time where eight lie there;
  // returns whether there was one.
  bool take_digits(bool) {
    const char* start = at_;
    while (end_ - at_ >= 8 && eight_digits(at_)) at_ += 8;
    while (at_ < end_ && is_digit(static_cast<unsigned char>(*at_))) ++at_;
    return at_ != start;
  }
  std::optional<double> magnitude(std::int64_t, bool c_exponent) const {
    if (!c_exponent) return std::nullopt;
    return nearest_double(mantissa_, at_);
  }

 private:
  const char* at_;
  const char* end_;
  const char* mantissa_ = nullptr;
};

// The item taken from the console byte by byte, reading more input as it
// needs; it keeps the count of its bytes and the first few for the message,
// and the digits of its mantissa for the conversion.
class Item {
 public:
  Item(Console& con, const char* wanted) : con_(con), wanted_(wanted) {}

  int peek() { return con_.peek(); }

  int take() {
    const int c = con_.get();
    if (shown_len_ < console::kShownBytes) shown_[shown_len_++] = static_cast<char>(c);
    ++length_;
    return c;
  }

  void mantissa() { decimal_.clear(); }
  void digit(int c, bool fraction) { decimal_.add_digit(c, fraction); }

  // Takes the digits that follow into the mantissa; returns whether there
  // was one.
  bool take_digits(bool fraction) {
    bool any = false;
    for (; is_digit(peek()); any = true) digit(take(), fraction);
    return any;
  }
  std::optional<double> magnitude(std::int64_t exponent, bool) const {
    return decimal_.nearest(exponent);
  }

  // Passes over blank lines and the blanks before the item. Returns false
  // for a null item at the start of the line: a comma, slash or semicolon,
  // also when blank lines of this read came before it. Throws at the end of
  // the input.
  bool find() {
    for (;;) {
      const int c = con_.peek();
      if (c == Console::kEnd) {
        throw console::Stop{con_.message({"input ended where ", wanted_, " was expected\n"})};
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
  // with a message that quotes it and gives `reason` when there is one.
  [[noreturn]] void fail(const char* reason) {
    while (length_ < kLookAhead && !ends_item(con_.peek())) take();
    // The length is told exactly up to kLookAhead bytes.
    const bool cut = length_ > kLookAhead || !ends_item(con_.peek());
    std::string message = con_.message({"cannot read \""});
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
    throw console::Stop{std::move(message)};
  }

 private:
  Console& con_;
  const char* wanted_;
  char shown_[console::kShownBytes];
  std::size_t shown_len_ = 0;
  std::uint64_t length_ = 0;
  Decimal decimal_;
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

// How a scan ended. Every failure is returned at the byte where the item
// stops making sense; the rest of the item is the caller's.
enum class Outcome {
  kValue,      // a value: a number, infinity or a NaN
  kNull,       // a repeat factor that ends the item
  kBad,        // the item breaks the syntax
  kBadRepeat,  // a repeat factor of 0 or above 200000000
};

const char* reason_of(Outcome outcome) {
  return outcome == Outcome::kBadRepeat ? kRepeatRange : nullptr;
}

// What the first step of a scan found at the start of the item.
enum class Lead {
  kNothing,  // no digit: the value begins here
  kDigits,   // digits and no '*': they are the value's first digits
  kFactor,   // a repeat factor: the value begins after its '*'
  kNull,     // a repeat factor that ends the item: a null item
  kBad,      // a repeat factor out of range
};

// The optional repeat factor: digits and a '*' at the start of the item,
// the digits from 1 to 200000000. Until a '*' shows, the digits may as well
// be the value's own, so each one is also given to `value_digit`.
template <class Source, class ValueDigit>
Lead scan_repeat_factor(Source& in, ValueDigit value_digit) {
  Count factor(kMaxRepeat);
  bool any_digit = false;
  while (is_digit(in.peek())) {
    const int c = in.take();
    factor.add(c);
    value_digit(c);
    any_digit = true;
  }
  if (!any_digit) return Lead::kNothing;
  if (in.peek() != '*') return Lead::kDigits;
  in.take();
  if (factor.value() == 0 || factor.value() > kMaxRepeat) return Lead::kBad;
  return ends_item(in.peek()) ? Lead::kNull : Lead::kFactor;
}

// Takes a word in any case; false at the first byte that differs.
template <class Source>
bool scan_word(Source& in, const char* word) {
  for (; *word != '\0'; ++word) {
    if (lower(in.peek()) != *word) return false;
    in.take();
  }
  return true;
}

// The value of a number item. A null item leaves `value` alone.
struct NumberScan {
  Outcome outcome = Outcome::kBad;
  double value = 0.0;
};

NumberScan bad(Outcome outcome = Outcome::kBad) {
  return {outcome, 0.0};
}

// "inf" or "infinity", or "nan" with an optional parenthesised text that
// holds no blank and no separator, in any case; the first byte is 'i', 'I',
// 'n' or 'N'.
template <class Source>
NumberScan scan_word_value(Source& in, bool negative) {
  if (lower(in.peek()) == 'i') {
    if (!scan_word(in, "inf")) return bad();
    if (!ends_item(in.peek()) && (!scan_word(in, "inity") || !ends_item(in.peek()))) return bad();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return {Outcome::kValue, negative ? -kInfinity : kInfinity};
  }
  if (!scan_word(in, "nan")) return bad();
  if (in.peek() == '(') {
    in.take();
    for (int c = in.peek(); c != ')'; c = in.peek()) {
      if (ends_item(c) || c == Buffered::kOutside) return bad();
      in.take();
    }
    in.take();
  }
  if (!ends_item(in.peek())) return bad();
  return {Outcome::kValue, std::numeric_limits<double>::quiet_NaN()};
}

// One item of the number read, from its first byte to the byte that ends it
// (not taken).
template <class Source>
NumberScan scan_number(Source& in) {
  // 1. The repeat factor, or the first digits of the mantissa.
  in.mantissa();
  const Lead lead = scan_repeat_factor(in, [&](int c) { in.digit(c, false); });
  if (lead == Lead::kNull) return {Outcome::kNull, 0.0};
  if (lead == Lead::kBad) return bad(Outcome::kBadRepeat);
  if (lead == Lead::kFactor) in.mantissa();  // the digits were the factor's
  bool any_digit = lead == Lead::kDigits;

  // 2. The sign, before any digit.
  bool negative = false;
  if (!any_digit && is_sign(in.peek())) {
    negative = in.take() == '-';
    in.mantissa();
  }

  // 3. "inf", "infinity" or "nan" in place of the mantissa.
  if (!any_digit && (lower(in.peek()) == 'i' || lower(in.peek()) == 'n')) {
    return scan_word_value(in, negative);
  }

  // 4. The rest of the mantissa: digits, a point and digits.
  if (!any_digit) any_digit = in.take_digits(false);
  if (in.peek() == '.') {
    in.take();
    if (in.take_digits(true)) any_digit = true;
  }
  if (!any_digit) return bad();

  // 5. The end of the item, or the exponent: a letter and an optional sign,
  // or a sign alone, then one or more digits up to the end of the item.
  std::int64_t exponent = 0;
  bool c_exponent = true;  // none, or "e" or "E" and the rest as in C
  if (!ends_item(in.peek())) {
    const int c = in.peek();
    if (is_exponent_letter(c)) {
      c_exponent = c == 'e' || c == 'E';
      in.take();
    } else if (is_sign(c)) {
      c_exponent = false;
    } else {
      return bad();
    }
    bool down = false;
    if (is_sign(in.peek())) down = in.take() == '-';
    if (!is_digit(in.peek())) return bad();
    Count digits(Decimal::kExponentBound);
    while (is_digit(in.peek())) digits.add(in.take());
    if (!ends_item(in.peek())) return bad();
    exponent = Decimal::bounded(static_cast<std::int64_t>(digits.value()));
    if (down) exponent = -exponent;
  }
  const std::optional<double> magnitude = in.magnitude(exponent, c_exponent);
  if (!magnitude) return bad();
  return {Outcome::kValue, with_sign(*magnitude, negative)};
}

// One item of the pause read: an optional sign and digits within the signed
// 32-bit range, after an optional repeat factor.
struct PauseScan {
  Outcome outcome = Outcome::kBad;
  const char* reason = nullptr;
  std::int32_t value = 0;
};

template <class Source>
PauseScan scan_pause(Source& in) {
  // 1. The repeat factor, or the first digits of the integer.
  Count magnitude(std::uint64_t{1} << 31);
  const Lead lead = scan_repeat_factor(in, [&](int c) { magnitude.add(c); });
  if (lead == Lead::kNull) return {Outcome::kNull};
  if (lead == Lead::kBad) return {Outcome::kBadRepeat, kRepeatRange};
  if (lead == Lead::kFactor) magnitude = Count(std::uint64_t{1} << 31);

  // 2. The sign and the digits, or the rest of the digits.
  bool negative = false;
  if (lead != Lead::kDigits) {
    if (is_sign(in.peek())) negative = in.take() == '-';
    if (!is_digit(in.peek())) return {};
  }
  while (is_digit(in.peek())) magnitude.add(in.take());
  if (!ends_item(in.peek())) return {};

  // 3. The range.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (magnitude.value() > limit) return {Outcome::kBad, kPauseRange};
  const std::int64_t value = static_cast<std::int64_t>(magnitude.value());
  return {Outcome::kValue, nullptr, static_cast<std::int32_t>(negative ? -value : value)};
}

}  // namespace

std::optional<double> read_number(Console& con) {
  Item item(con, "a number");
  std::optional<double> number;
  if (item.find()) {
    // An item that lies whole in the input read so far is scanned where it
    // lies; one that reaches past it, or fails there, is scanned again from
    // the console, which reads on as far as the item goes.
    Buffered buffered(con.buffered());
    NumberScan scan = scan_number(buffered);
    if (scan.outcome == Outcome::kValue || scan.outcome == Outcome::kNull) {
      con.take(static_cast<std::size_t>(buffered.at() - con.buffered().data()));
    } else {
      scan = scan_number(item);
      if (scan.outcome != Outcome::kValue && scan.outcome != Outcome::kNull) {
        item.fail(reason_of(scan.outcome));
      }
    }
    if (scan.outcome == Outcome::kValue) number = scan.value;
  }
  item.drop_line();
  return number;
}

std::optional<std::int32_t> read_pause(Console& con) {
  Item item(con, "an integer");
  std::optional<std::int32_t> value;
  if (item.find()) {
    const PauseScan scan = scan_pause(item);
    if (scan.outcome != Outcome::kValue && scan.outcome != Outcome::kNull) item.fail(scan.reason);
    if (scan.outcome == Outcome::kValue) value = scan.value;
  }
  item.drop_line();
  return value;
}

}  // namespace torv
