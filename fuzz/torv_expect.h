// What the record-format reads must make of an input, worked out from the
// input alone: the line that a read takes, and the outcome of its item. The
// fuzz targets compare the reads with it. Written from the input rules, not
// from the reader: it works on whole lines and uses strtod for the values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace fuzz
