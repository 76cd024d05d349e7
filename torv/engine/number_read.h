// The record-format reads: one item from the next input line that holds one.
#pragma once

#include <cstdint>
#include <optional>

#include "console/console.h"

namespace torv {

// Reads one number (the menu step's read). Lines that are empty or hold only
// blanks, tabs and carriage returns are passed over; the item on the next
// line is taken and the rest of that line is dropped unread. Returns the
// number as the nearest 8-byte real, or nullopt for a null item (a line that
// begins with a comma, slash or semicolon, or a repeat factor with no value).
// Throws console::Stop at the end of the input or at an unreadable item.
std::optional<double> read_number(console::Console& con);

// Reads one integer (the pause read): like read_number, but the item must be
// an optional sign and digits (after an optional repeat factor) within the
// signed 32-bit range. Returns nullopt for a null item. Throws console::Stop.
std::optional<std::int32_t> read_pause(console::Console& con);

}  // namespace torv
