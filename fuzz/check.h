// Checks of the fuzz targets. A broken invariant prints what broke and
// aborts, which libFuzzer reports as a crash (and keeps the input) and which
// fails the replay tests of the normal build.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

inline void require(bool ok, std::string_view what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

// `item` as both programs quote it in a read's stop message: between double
// quotes, at most `shown` bytes, `"` and `\` escaped, other bytes outside
// printable ASCII as \xNN; "..." follows when the item is longer.
inline std::string quoted_item(std::string_view item, std::size_t shown) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string m = "\"";
  for (char ch : item.substr(0, shown)) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      m += '\\';
      m += ch;
    } else if (c >= 0x20 && c < 0x7f) {
      m += ch;
    } else {
      m += "\\x";
      m += kHex[c >> 4];
      m += kHex[c & 0xf];
    }
  }
  m += '"';
  if (item.size() > shown) m += "...";
  return m;
}

}  // namespace fuzz
