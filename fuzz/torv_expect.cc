/*
 * Predicts how a line of input is read: next_read_line picks the first item of a line, and
 * expect_number or expect_pause then judges that item alone. Both strip a repeat factor first, so
 * an empty remainder means a null value and a bad factor wins over anything wrong behind it. The
 * message functions rebuild the text for an item that was refused, and the last check compares a
 * real message with it.
 */
#include "fuzz/torv_expect.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "fuzz/check.h"

namespace fuzz {

namespace {

// A newline is not listed because lines are split before this is asked.
bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}
bool separator(char c) {
  return c == ',' || c == '/' || c == ';';
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t leading_digits(std::string_view s) {
  std::size_t n = 0;
  while (n < s.size() && digit(s[n])) ++n;
  return n;
}

// The value of a digit string, or `cap` + 1 when it exceeds `cap`.
std::uint64_t digits_value(std::string_view digits, std::uint64_t cap) {
  // Stopping as soon as the cap is passed keeps the product far from overflow however long the
  // string is. With a cap of 200000000, the digits 2000000001 return 200000001 at the last digit.
  // Leading zeros cost nothing.
  std::uint64_t value = 0;
  for (char c : digits) {
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > cap) return cap + 1;
  }
  return value;
}

// Only `s` is lowered, so `word` must be given in lower case.
bool equals_word(std::string_view s, std::string_view word) {
  if (s.size() != word.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (lower(s[i]) != word[i]) return false;
  }
  return true;
}

// Splits off a repeat factor "digits*". Returns false when the factor is
// out of range; `rest` is the item after it.
bool strip_repeat(std::string_view item, std::string_view& rest) {
  rest = item;
  std::size_t n = leading_digits(item);
  // Without digits directly before a "*" there is no factor and the item stays whole: "12" and
  // "*5" pass through unchanged. "3*5" leaves "5", "3*" leaves nothing, and "0*5" is refused.
  if (n == 0 || n == item.size() || item[n] != '*') return true;
  std::uint64_t factor = digits_value(item.substr(0, n), 200000000);
  rest = item.substr(n + 1);
  return factor >= 1 && factor <= 200000000;
}

Expected outcome(Outcome o) {
  Expected e;
  e.outcome = o;
  return e;
}

// "nan", optionally followed by "(text)" with no ')' in the text (an item
// holds no blank and no separator).
bool is_nan_word(std::string_view s) {
  // The length test comes first, so that the three-letter prefix and the tail after it exist.
  if (s.size() < 3 || !equals_word(s.substr(0, 3), "nan")) return false;
  std::string_view tail = s.substr(3);
  if (tail.empty()) return true;
  if (tail.size() < 2 || tail.front() != '(' || tail.back() != ')') return false;
  return tail.substr(1, tail.size() - 2).find(')') == std::string_view::npos;
}

}  // namespace

// Only the first item of a line counts, and `next` is already the start of the following line. For
// "\n  5, 7\n8" the empty line is skipped, the item is "5", and `next` is 8, the offset of the
// "8"; the 7 is never returned.
ReadLine next_read_line(std::string_view input, std::size_t pos) {
  ReadLine r;
  while (pos < input.size()) {
    std::size_t end = input.find('\n', pos);
    if (end == std::string_view::npos) end = input.size();
    std::string_view line = input.substr(pos, end - pos);
    // A last line without a newline ends at the input's size, where stepping one further would
    // pass the end.
    pos = end == input.size() ? end : end + 1;
    std::size_t first = 0;
    while (first < line.size() && blank(line[first])) ++first;
    if (first == line.size()) continue;
    r.next = pos;
    // A separator before any item makes the value null, and `item` stays empty.
    if (separator(line[first])) {
      r.null = true;
      return r;
    }
    std::size_t last = first;
    while (last < line.size() && !blank(line[last]) && !separator(line[last])) ++last;
    r.item = line.substr(first, last - first);
    return r;
  }
  r.ended = true;
  r.next = input.size();
  return r;
}

// The accepted forms are wider than those of strtod, so the item is taken apart and rewritten
// before strtod converts it.
Expected expect_number(std::string_view item) {
  std::string_view rest;
  if (!strip_repeat(item, rest)) return outcome(Outcome::kBadRepeat);
  if (rest.empty()) return outcome(Outcome::kNull);

  bool negative = false;
  std::string_view body = rest;
  if (body.front() == '+' || body.front() == '-') {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  constexpr double kInf = std::numeric_limits<double>::infinity();
  Expected e = outcome(Outcome::kValue);
  if (equals_word(body, "inf") || equals_word(body, "infinity")) {
    e.number = negative ? -kInf : kInf;
    return e;
  }
  // The sign is dropped for a NaN: "-nan" and "nan(1)" give the same quiet NaN.
  if (is_nan_word(body)) {
    e.number = std::numeric_limits<double>::quiet_NaN();
    return e;
  }

  // digits [. digits], at least one digit, then an exponent: a letter and an
  // optional sign, or a sign alone, and digits.
  std::size_t whole = leading_digits(body);
  std::string_view mantissa = body.substr(0, whole);
  std::string_view after = body.substr(whole);
  std::string_view fraction;
  if (!after.empty() && after.front() == '.') {
    std::size_t n = leading_digits(after.substr(1));
    fraction = after.substr(1, n);
    after = after.substr(1 + n);
  }
  // A lone sign or "." ends here, as does "e5"; "5." and ".5" have a digit and go on.
  if (mantissa.empty() && fraction.empty()) return outcome(Outcome::kBad);
  std::string exponent;
  if (!after.empty()) {
    std::string_view exp = after;
    // The letter may be left out when a sign stands in its place, so "2+3" means 2000. Anything
    // else after the mantissa, as in "2x", is bad.
    if (std::string_view("EeDdQq").find(exp.front()) != std::string_view::npos) {
      exp.remove_prefix(1);
    } else if (exp.front() != '+' && exp.front() != '-') {
      return outcome(Outcome::kBad);
    }
    if (!exp.empty() && (exp.front() == '+' || exp.front() == '-')) {
      exponent += exp.front();
      exp.remove_prefix(1);
    }
    // The exponent needs at least one digit and must run to the end of the item, which refuses
    // "1e", "1e+" and "1e5x".
    if (exp.empty() || leading_digits(exp) != exp.size()) return outcome(Outcome::kBad);
    exponent += exp;
  }

  // The rewritten text always has a digit before the point and "e" as its exponent letter: ".5"
  // becomes "0.5", and "-1.5D3" becomes "-1.5e3", which is -1500.
  std::string text = negative ? "-" : "";
  text.append(mantissa.empty() ? "0" : mantissa);
  text += '.';
  text.append(fraction);
  if (!exponent.empty()) text += "e" + exponent;
  e.number = std::strtod(text.c_str(), nullptr);
  return e;
}

Expected expect_pause(std::string_view item) {
  std::string_view rest;
  if (!strip_repeat(item, rest)) return outcome(Outcome::kBadRepeat);
  if (rest.empty()) return outcome(Outcome::kNull);
  bool negative = false;
  if (rest.front() == '+' || rest.front() == '-') {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  // The whole remainder must be digits, so "1.5", "5x" and a lone sign are bad, whatever their
  // size.
  if (rest.empty() || leading_digits(rest) != rest.size()) return outcome(Outcome::kBad);
  // The negative side of the 32-bit range reaches one further, so "-2147483648" is a value and
  // "2147483648" is out of range.
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t magnitude = digits_value(rest, limit);
  if (magnitude > limit) return outcome(Outcome::kOutOfRange);
  Expected e = outcome(Outcome::kValue);
  // The sign is applied in 64 bits because 2147483648 does not fit in 32 before it is negated.
  e.integer = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                                 : static_cast<std::int64_t>(magnitude));
  return e;
}

std::string bad_item_message(std::string_view item, std::string_view wanted) {
  constexpr std::size_t kShown = 40;
  std::string m = "TORVMAIN: cannot read " + quoted_item(item, kShown);
  constexpr std::size_t kLookAhead = 1024;  // an item is not read past this
  // Up to 40 bytes no size is given, from 41 to 1024 the exact one, and from 1025 on only that it
  // is more than 1024.
  if (item.size() > kLookAhead) {
    m += " (more than " + std::to_string(kLookAhead) + " bytes)";
  } else if (item.size() > kShown) {
    m += " (" + std::to_string(item.size()) + " bytes)";
  }
  m += " as ";
  m += wanted;
  return m;
}

std::string ended_message(std::string_view wanted) {
  return "TORVMAIN: input ended where " + std::string(wanted) + " was expected\n";
}

void check_bad_item_message(const std::string& message, std::string_view item,
                            std::string_view wanted, Outcome o) {
  const std::string head = bad_item_message(item, wanted);
  // This must hold before the tail is cut off below, since a shorter message would put that offset
  // out of range.
  require(message.compare(0, head.size(), head) == 0, "the message quotes the item: " + message);
  std::string_view tail = std::string_view(message).substr(head.size());
  require(!tail.empty() && tail.back() == '\n' && tail.find('\n') == tail.size() - 1,
          "the message is one line");
  const bool reason = tail.size() > 3 && tail.substr(0, 2) == ": ";
  // A refused repeat factor needs a reason too, since its outcome is not kBad.
  require(reason == (o != Outcome::kBad), "a reason is given exactly for a value out of range");
}

}  // namespace fuzz
