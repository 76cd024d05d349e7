// How the programs quote bytes of their input or command line in a message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Bytes of an item or argument that a message quotes; the rest is counted.
inline constexpr std::size_t kShownBytes = 40;

// Appends `bytes` to `out` as a message shows them: printable ASCII as it
// is, every other byte as \xHH, and each byte listed in `escaped` after a
// backslash.
void append_shown(std::string& out, std::string_view bytes, std::string_view escaped = "");

// An argument quoted for a message: 'text', or its first kShownBytes bytes
// followed by "... (N bytes)" when it is longer.
std::string quoted_argument(std::string_view arg);

// The bytes a text argument stands for: "\xHH" is the byte HH and "\\" one
// backslash; every other byte stands for itself. Returns nullopt at any
// other backslash.
std::optional<std::string> unescaped(std::string_view arg);

}  // namespace console
