// What the record-format reads must make of an input, worked out from the
// input alone: the line that a read takes, and the outcome of its item. The
// fuzz targets compare the reads with it. Written from the input rules, not
// from the reader: it works on whole lines and uses strtod for the values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "fuzz/check.h"

namespace fuzz {

// The next line that holds an item, from byte `pos` of the input on.
struct ReadLine {
  bool ended = false;     // no such line: the read meets the end of the input
  bool null = false;      // the line begins with a separator
  std::string_view item;  // otherwise its first item
  std::size_t next = 0;   // where the following read starts
};
ReadLine next_read_line(std::string_view input, std::size_t pos);

enum class Outcome {
  kValue,
  kNull,        // a repeat factor with no value
  kBad,         // the item breaks the syntax
  kBadRepeat,   // a repeat factor of 0 or above 200000000
  kOutOfRange,  // a pause read's integer outside the signed 32-bit range
};

struct Expected {
  Outcome outcome = Outcome::kBad;
  double number = 0.0;       // the number read's value
  std::int32_t integer = 0;  // the pause read's value
};

Expected expect_number(std::string_view item);
Expected expect_pause(std::string_view item);

// The first part of the error stop's message for an unreadable item, up to
// and without the optional ": reason" and the line end.
std::string bad_item_message(std::string_view item, std::string_view wanted);

// The message at the end of the input.
std::string ended_message(std::string_view wanted);

// Checks an error stop's message against the outcome of the item.
void check_bad_item_message(const std::string& message, std::string_view item,
                            std::string_view wanted, Outcome outcome);

// Runs `read` on the console of `input` read after read, until the input
// ends or an item stops it, and checks each outcome against `expect` (what
// the line says): `same(got, want)` for a value, nullopt for a null item, or
// an error stop whose message quotes the item as `wanted`. A read writes
// nothing.
template <class Read, class Expect, class Same>
void check_reads(std::string_view input, Read read, std::string_view wanted, Expect expect,
                 Same same) {
  console::Console con{"TORVMAIN", std::string(input)};
  std::size_t pos = 0;
  for (;;) {
    const ReadLine line = next_read_line(input, pos);
    std::optional<typename decltype(read(con))::value_type> got;
    std::optional<std::string> stop;
    try {
      if (auto value = read(con)) got = *value;
    } catch (const console::Stop& s) {
      stop = s.message;
    }
    if (line.ended) {
      require(stop == ended_message(wanted), "the input ended: the ended message");
      break;
    }
    const Expected want = line.null ? Expected{Outcome::kNull} : expect(line.item);
    if (want.outcome == Outcome::kValue) {
      require(!stop && got && same(*got, want), "the value is read");
    } else if (want.outcome == Outcome::kNull) {
      require(!stop && !got, "a null item is read");
    } else {
      require(stop.has_value(), "an unreadable item stops");
      check_bad_item_message(*stop, line.item, wanted, want.outcome);
      break;
    }
    pos = line.next;
  }
  require(con.output().empty() && con.errors().empty(), "a read writes nothing");
}

}  // namespace fuzz
