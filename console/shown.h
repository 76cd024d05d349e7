// How the programs quote bytes of their input in a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// Bytes of an item or argument that a message quotes; the rest is counted.
inline constexpr std::size_t kShownBytes = 40;

// Appends `bytes` to `out` as a message shows them: printable ASCII as it
// is, every other byte as \xHH, and each byte listed in `escaped` after a
// backslash.
void append_shown(std::string& out, std::string_view bytes, std::string_view escaped = "");

}  // namespace console
