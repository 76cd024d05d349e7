// Fuzz target: the pause read of the record-format program, read after read
// until its error stop; the same checks as for the number read, with
// integers of the signed 32-bit range.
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
    std::optional<std::int32_t> got;
    std::optional<std::string> stop;
    try {
      got = torv::read_pause(con);
    } catch (const torv::ErrorStop& s) {
      stop = s.message;
    }
    if (line.ended) {
      require(stop == fuzz::ended_message("an integer"), "the input ended: the ended message");
      break;
    }
    const fuzz::Expected want =
        line.null ? fuzz::Expected{fuzz::Outcome::kNull} : fuzz::expect_pause(line.item);
    if (want.outcome == fuzz::Outcome::kValue) {
      require(!stop && got == want.integer, "the integer is read");
    } else if (want.outcome == fuzz::Outcome::kNull) {
      require(!stop && !got, "a null item is read");
    } else {
      require(stop.has_value(), "an unreadable item stops");
      fuzz::check_bad_item_message(*stop, line.item, "an integer", want.outcome);
      break;
    }
    pos = line.next;
  }
  require(con.output().empty() && con.errors().empty(), "a read writes nothing");
  return 0;
}
