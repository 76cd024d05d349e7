/*
 * Works out what a read should find by scanning the input text itself, with no console involved.
 * Positions are byte offsets into the whole input, so the `next` of one result can serve as the
 * `pos` of the following call. The message check builds the expected opening from the same result
 * and then tests only the form of what follows it.
 */
#include "fuzz/melq_expect.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "fuzz/check.h"

namespace fuzz::melq {

namespace {

bool white(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::size_t skip_white(std::string_view input, std::size_t pos) {
  while (pos < input.size() && white(input[pos])) ++pos;
  return pos;
}

std::size_t item_end(std::string_view input, std::size_t pos) {
  while (pos < input.size() && !white(input[pos])) ++pos;
  return pos;
}

}  // namespace

Number expect_number(std::string_view input, std::size_t pos, Base base) {
  Number r;
  r.item = skip_white(input, pos);
  r.next = r.item;
  // At the end of the input the kind keeps its default, kEnd, and `next` equals the input's size.
  if (r.item == input.size()) return r;

  // The sign, a "0x" and the digits that may follow: all the read can take.
  std::size_t end_of_digits = r.item;
  if (input[end_of_digits] == '+' || input[end_of_digits] == '-') ++end_of_digits;
  const std::size_t sign = end_of_digits - r.item;
  if (input.substr(end_of_digits, 2) == "0x" || input.substr(end_of_digits, 2) == "0X") {
    end_of_digits += 2;
  }
  while (end_of_digits < input.size() && hex_digit(input[end_of_digits])) ++end_of_digits;
  // strtol needs a terminated string, which a view does not promise; the copy also ends it at the
  // last byte that could belong to the number.
  const std::string item(input.substr(r.item, end_of_digits - r.item));
  // strtol alone would accept the "0" of a bare "0x" and stop at the x. Here that is no number:
  // "-0xg" gives kNotANumber with `next` three bytes after the item's start. In decimal the case
  // does not apply, so "0x1f" reads as 0 and leaves the x.
  if (base == Base::kPrefix && item.size() >= sign + 2 && item[sign] == '0' &&
      (item[sign + 1] == 'x' || item[sign + 1] == 'X') &&
      (item.size() == sign + 2 || !hex_digit(item[sign + 2]))) {
    r.kind = Number::Kind::kNotANumber;
    r.next = r.item + sign + 2;
    return r;
  }
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(item.c_str(), &end, base == Base::kPrefix ? 0 : 10);
  // Nothing was converted, so only a sign can have been taken: one byte for "+z", none for "z".
  if (end == item.c_str()) {
    r.kind = Number::Kind::kNotANumber;
    r.next = r.item + sign;
    return r;
  }
  constexpr long kMin = std::numeric_limits<std::int32_t>::min();
  constexpr long kMax = std::numeric_limits<std::int32_t>::max();
  r.kind = Number::Kind::kNumber;
  // Where long has 64 bits strtol does not stop at the 32-bit limits, hence the clamp: 4000000000
  // becomes 2147483647.
  r.value = static_cast<std::int32_t>(value < kMin ? kMin : value > kMax ? kMax : value);
  r.next = r.item + static_cast<std::size_t>(end - item.c_str());
  return r;
}

Word expect_word(std::string_view input, std::size_t pos) {
  Word w;
  const std::size_t start = skip_white(input, pos);
  w.next = item_end(input, start);
  w.word = input.substr(start, w.next - start);
  return w;
}

std::string not_a_number_message(std::string_view input, const Number& read, bool& reason) {
  constexpr std::size_t kShown = 40;
  // One byte beyond the quoted 40 is enough for quoted_item to see that the item is longer and add
  // "...".
  const std::string_view start = input.substr(read.item, kShown + 1);
  const std::string_view item = start.substr(0, item_end(start, 0));
  std::string m = "MELQMAIN: cannot read " + quoted_item(item, kShown);
  m += " as a number";
  reason = read.next > read.item;
  return m;
}

void check_not_a_number_message(const std::string& message, std::string_view input,
                                const Number& read) {
  bool reason = false;
  const std::string head = not_a_number_message(input, read, reason);
  require(message.compare(0, head.size(), head) == 0, "the message quotes the item: " + message);
  // The head has just been found at the start of the message, so this offset is within it.
  std::string_view tail = std::string_view(message).substr(head.size());
  require(!tail.empty() && tail.back() == '\n' && tail.find('\n') == tail.size() - 1,
          "the message is one line");
  require((tail.size() > 3 && tail.substr(0, 2) == ": ") == reason,
          "a reason is given when a sign or 0x was taken");
}

}  // namespace fuzz::melq
