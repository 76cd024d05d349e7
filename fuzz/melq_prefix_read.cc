// Fuzz target: the prefix read of the stream-format program (hexadecimal
// after 0x, octal after a leading 0, else decimal).
#include <cstddef>
#include <cstdint>

#include "fuzz/melq_number_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::melq::fuzz_number_reads(data, size, fuzz::melq::Base::kPrefix);
  return 0;
}
