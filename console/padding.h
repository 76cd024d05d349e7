// Fixed-width fields, as both programs lay out their texts: a text or a
// decimal integer in a given number of columns, filled with blanks, appended
// to a string. A text or number wider than its field is appended whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// `text`, then blanks up to `width` columns: "%-*s".
void append_left(std::string& out, std::string_view text, std::size_t width);

// Blanks up to `width` columns, then `text`: "%*s".
void append_right(std::string& out, std::string_view text, std::size_t width);

// `value` in decimal with at least `digits` digits (zeros before them), "-"
// before a negative value and, when `plus`, "+" before zero and positive
// ones, right-justified in `width` columns: "%*.*d" ("%+*.*d"). The entry
// number 00090 is append_integer(out, 90, 5, 5).
void append_integer(std::string& out, std::int64_t value, std::size_t width, std::size_t digits = 1,
                    bool plus = false);

// `value` in decimal, left-justified in `width` columns: "%-*d".
void append_integer_left(std::string& out, std::int64_t value, std::size_t width);

}  // namespace console
