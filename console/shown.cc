/*
 * Quotes bytes one at a time, trying the escape list before the printable range.
 */
#include "console/shown.h"

namespace console {

void append_shown(std::string& out, std::string_view bytes, std::string_view escaped) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (char ch : bytes) {
    // As a plain char, a byte from 0x80 up could be negative and index outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (escaped.find(ch) != std::string_view::npos) {
      out += '\\';
      out += ch;
    } else if (c >= 0x20 && c < 0x7f) {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
}

}  // namespace console
