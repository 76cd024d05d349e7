// Checks of the fuzz targets. A broken invariant prints what broke and
// aborts, which libFuzzer reports as a crash (and keeps the input) and which
// fails the replay tests of the normal build.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline void require(bool ok, std::string_view what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
