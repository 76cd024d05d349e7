// Fuzz target: the number read of the record-format program, read after read
// until its error stop. Every read must give what the input says (value bit
// for bit, null item, or an error stop that quotes the item), take exactly
// one line and write nothing.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/torv_expect.h"
#include "torv/engine/number_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::check_reads(std::string_view(reinterpret_cast<const char*>(data), size), torv::read_number,
                    "a number", fuzz::expect_number, [](double got, const fuzz::Expected& want) {
                      if (std::isnan(want.number)) return std::isnan(got);
                      return std::bit_cast<std::uint64_t>(got) ==
                             std::bit_cast<std::uint64_t>(want.number);
                    });
  return 0;
}
