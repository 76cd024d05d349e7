// The stream-format program's state: the console it reads and writes, its
// build-profile values and the menu state block that main and the module
// functions share.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "melq/engine/profile.h"

namespace melq {

class Melq {
 public:
  Melq(console::Console& con, std::int32_t cmptyp, std::int32_t compval,
       CharCode char_code = CharCode::kSigned)
      : con_(con), cmptyp_(cmptyp), compval_(compval), char_code_(char_code) {}

  // The console the program reads and writes.
  console::Console& con() { return con_; }
  // The profile's values.
  std::int32_t cmptyp() const { return cmptyp_; }
  std::int32_t compval() const { return compval_; }
  CharCode char_code() const { return char_code_; }

  // The menu state block: the code chosen at each level, and the language.
  std::int32_t K1MEN1 = 0;
  std::int32_t K1MEN2 = 0;
  std::int32_t K1MEN3 = 0;
  std::int32_t K1MEN4 = 0;
  std::int32_t K1LANG = 0;

 private:
  console::Console& con_;
  const std::int32_t cmptyp_;
  const std::int32_t compval_;
  const CharCode char_code_;
};

}  // namespace melq
