#include "shown.h"

namespace console {

void append_shown(std::string& out, std::string_view bytes, std::string_view escaped) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (char ch : bytes) {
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

std::string quoted_argument(std::string_view arg) {
  std::string out = "'";
  append_shown(out, arg.substr(0, kShownBytes));
  out += '\'';
  if (arg.size() > kShownBytes) out += "... (" + std::to_string(arg.size()) + " bytes)";
  return out;
}

namespace {
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<std::string> unescaped(std::string_view arg) {
  std::string text;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    if (arg[i] != '\\') {
      text += arg[i];
    } else if (i + 1 < arg.size() && arg[i + 1] == '\\') {
      text += '\\';
      ++i;
    } else if (i + 3 < arg.size() && arg[i + 1] == 'x' && hex_value(arg[i + 2]) >= 0 &&
               hex_value(arg[i + 3]) >= 0) {
      text += static_cast<char>(hex_value(arg[i + 2]) * 16 + hex_value(arg[i + 3]));
      i += 3;
    } else {
      return std::nullopt;
    }
  }
  return text;
}

}  // namespace console
