// What the stream-format reads must make of an input, worked out from the
// input alone, for the fuzz targets to compare the reads with. The values
// come from strtol; the rest follows the input rules of the reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz::melq {

enum class Base { kPrefix, kDecimal };

struct Number {
  enum class Kind { kNumber, kEnd, kNotANumber };
  Kind kind = Kind::kEnd;
  std::int32_t value = 0;  // kNumber: saturated to the signed 32-bit range
  std::size_t item = 0;    // where the item begins, after the white space
  std::size_t next = 0;    // the first byte the read leaves unread
};

// The number read from byte `pos` on. At an item that is no number, the read
// takes the sign and the "0x" it looked at (`next` is after them).
Number expect_number(std::string_view input, std::size_t pos, Base base);

struct Word {
  std::string_view word;  // empty at the end of the input
  std::size_t next = 0;
};

// The word read from byte `pos` on.
Word expect_word(std::string_view input, std::size_t pos);

// The read stop's message for the item at `item` that is no number, without
// its optional ": reason" and line end; `reason` tells whether one belongs
// there (the read took a sign or "0x" before it failed).
std::string not_a_number_message(std::string_view input, const Number& read, bool& reason);

inline const std::string kEndedMessage = "MELQMAIN: input ended where a number was expected\n";

// Checks a read stop's message for the item of `read`.
void check_not_a_number_message(const std::string& message, std::string_view input,
                                const Number& read);

}  // namespace fuzz::melq
