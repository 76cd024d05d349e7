#include "melq/engine/text_buffer.h"

#include <algorithm>
#include <string>

#include "console/padding.h"

namespace melq {

std::string_view text_in(std::span<const char> buffer) {
  const auto end = std::find(buffer.begin(), buffer.end(), '\0');
  return {buffer.data(), static_cast<std::size_t>(end - buffer.begin())};
}

void store_text(std::span<char> buffer, std::string_view text) {
  if (buffer.empty()) return;
  const std::size_t length = std::min(text.size(), buffer.size() - 1);
  std::copy_n(text.begin(), length, buffer.begin());
  buffer[length] = '\0';
}

void store_padded(std::span<char> buffer, std::string_view text, std::size_t width) {
  std::string field;
  console::append_left(field, text, width);
  store_text(buffer, field);
}

void append_text(std::span<char> buffer, std::string_view text) {
  const std::size_t length = text_in(buffer).size();
  if (length < buffer.size()) store_text(buffer.subspan(length), text);
}

}  // namespace melq
