/*
 * Runs the real reads and the expected results side by side over one input. The console keeps its
 * own place while `pos` tracks the same place in the text, so both must move by equal amounts in
 * every round or later comparisons lose their meaning. Each round ends the loop, accepts a number,
 * or steps over one byte after a failed item.
 */
#include "fuzz/melq_number_read.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/console.h"
#include "fuzz/check.h"
#include "melq/engine/reads.h"

namespace fuzz::melq {

namespace {

// The byte goes through unsigned char so that it compares equal to what peek gives for values from
// 0x80 up.
int byte_at(std::string_view input, std::size_t pos) {
  return pos < input.size() ? static_cast<unsigned char>(input[pos]) : console::Console::kEnd;
}

}  // namespace

void fuzz_number_reads(const std::uint8_t* data, std::size_t size, Base base) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const ::melq::Base read_base =
      base == Base::kPrefix ? ::melq::Base::kPrefix : ::melq::Base::kDecimal;
  using Outcome = ::melq::NumberRead::Outcome;
  console::Console con{"MELQMAIN", std::string(input)};
  std::size_t pos = 0;
  int stops = 0;
  for (;;) {
    const Number want = expect_number(input, pos, base);
    const ::melq::NumberRead got = ::melq::read_number(con, read_base);
    require(con.peek() == byte_at(input, want.next), "the read leaves the right byte unread");
    if (want.kind == Number::Kind::kEnd) {
      require(got.outcome == Outcome::kEnd, "the input ended");
      break;
    }
    if (want.kind == Number::Kind::kNumber) {
      require(got.outcome == Outcome::kNumber && got.value == want.value, "the number is read");
      pos = want.next;
      continue;
    }
    require(got.outcome == Outcome::kNotANumber, "an item that is no number is found");
    require(got.taken.view() == input.substr(want.item, want.next - want.item),
            "only the sign and 0x are taken");
    // The message quotes at most 40 bytes of the item and looks at one more.
    // Checked for the first few such items only: the stop is slow to throw.
    if (++stops <= 8) {
      // A fresh console is needed because the first one has already taken the sign and "0x", which
      // the message must quote.
      console::Console menu{"MELQMAIN", std::string(input.substr(want.item, 41))};
      try {
        ::melq::read_menu_number(menu, read_base);
        // A failed require aborts instead of throwing, so the handler below cannot swallow it.
        require(false, "the menu read stops");
      } catch (const ::console::Stop& stop) {
        check_not_a_number_message(stop.message, input, want);
      }
    }
    // Skipping a byte on both sides guarantees progress. For "+-5" the first read takes "+", this
    // takes "-", and the next round reads 5 from offset 2. At the end of the input `pos` stays at
    // its size.
    con.get();
    pos = std::min(want.next + 1, input.size());
  }
  require(con.output().empty() && con.errors().empty(), "a read writes nothing");
}

}  // namespace fuzz::melq
