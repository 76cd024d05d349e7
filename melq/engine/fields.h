// Fixed-width fields of MELQMAIN's texts: blank-padded texts and decimal
// numbers, blank- or zero-filled. A text or number wider than its field is
// written whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace melq {

// The text, filled with blanks on the right to `width` columns.
std::string left_justified(std::string_view text, std::size_t width);

// The text, filled with blanks on the left to `width` columns.
std::string right_justified(std::string_view text, std::size_t width);

// The value in signed decimal, filled with blanks on the left to `width`
// columns.
std::string right_justified(std::int32_t value, std::size_t width);

// The value (0 or more) in decimal, filled with zeros on the left to `width`
// columns: the 03 of K1M03A, the entry number 00090.
std::string zero_filled(int value, std::size_t width);

}  // namespace melq
