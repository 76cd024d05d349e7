// Fuzz target: the pause read of the record-format program, read after read
// until its error stop; the same checks as for the number read, with
// integers of the signed 32-bit range.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/torv_expect.h"
#include "torv/engine/number_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::check_reads(
      std::string_view(reinterpret_cast<const char*>(data), size), torv::read_pause, "an integer",
      fuzz::expect_pause,
      [](std::int32_t got, const fuzz::Expected& want) { return got == want.integer; });
  return 0;
}
