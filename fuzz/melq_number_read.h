// The body of the two number-read fuzz targets of the stream-format program.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fuzz/melq_expect.h"

namespace fuzz::melq {

// Reads numbers in `base` until the input ends. Each read must find what the
// input says, leave the right byte unread, and at an item that is no number
// take only its sign and "0x"; the target then skips one byte and goes on.
// The menu read on the same input must stop with a message quoting the item.
void fuzz_number_reads(const std::uint8_t* data, std::size_t size, Base base);

}  // namespace fuzz::melq
