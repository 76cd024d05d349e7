// Fuzz target: the number read of the record-format program, read after read
// until its error stop. Every read must give what the input says (value bit
// for bit, null item, or an error stop that quotes the item), take exactly
// one line and write nothing.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "check.h"
#include "console.h"
#include "error_stop.h"
#include "number_read.h"
#include "torv_expect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz::require;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  console::Console con{std::string(input)};
  std::size_t pos = 0;
  for (;;) {
    const fuzz::ReadLine line = fuzz::next_read_line(input, pos);
    std::optional<double> got;
    std::optional<std::string> stop;
    try {
      got = torv::read_number(con);
    } catch (const torv::ErrorStop& s) {
      stop = s.message;
    }
    if (line.ended) {
      require(stop == fuzz::ended_message("a number"), "the input ended: the ended message");
      break;
    }
    const fuzz::Expected want =
        line.null ? fuzz::Expected{fuzz::Outcome::kNull} : fuzz::expect_number(line.item);
    if (want.outcome == fuzz::Outcome::kValue) {
      require(!stop && got, "a number is read");
      if (std::isnan(want.number)) {
        require(std::isnan(*got), "a NaN is read");
      } else {
        require(std::bit_cast<std::uint64_t>(*got) == std::bit_cast<std::uint64_t>(want.number),
                "the nearest 8-byte real is read");
      }
    } else if (want.outcome == fuzz::Outcome::kNull) {
      require(!stop && !got, "a null item is read");
    } else {
      require(stop.has_value(), "an unreadable item stops");
      fuzz::check_bad_item_message(*stop, line.item, "a number", want.outcome);
      break;
    }
    pos = line.next;
  }
  require(con.output().empty() && con.errors().empty(), "a read writes nothing");
  return 0;
}
