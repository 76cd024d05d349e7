// Fuzz target: the decimal read of the stream-format program.
#include <cstddef>
#include <cstdint>

#include "fuzz/melq_number_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::melq::fuzz_number_reads(data, size, fuzz::melq::Base::kDecimal);
  return 0;
}
