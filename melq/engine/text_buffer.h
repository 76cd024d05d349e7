// Texts in fixed-size character buffers, closed by a zero byte. Nothing is
// read or written outside a buffer: a buffer without a zero byte holds a text
// that fills it, and a text too long for a buffer is cut to fit with its
// zero byte.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace melq {

// The text in the buffer: its characters up to the first zero byte, or all
// of them when it holds none.
std::string_view text_in(std::span<const char> buffer);

// Writes the text and a zero byte into the buffer, cutting the text to
// buffer.size() - 1 characters. An empty buffer is left alone.
void store_text(std::span<char> buffer, std::string_view text);

// Writes the text, filled with blanks to `width` characters, into the
// buffer as store_text does.
void store_padded(std::span<char> buffer, std::string_view text, std::size_t width);

// Appends the text to the one in the buffer, as far as the buffer holds it
// with its zero byte.
void append_text(std::span<char> buffer, std::string_view text);

}  // namespace melq
