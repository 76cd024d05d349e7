/*
 * Builds each field as a new string and adds only the missing fill; the size test before each
 * subtraction keeps the unsigned difference from wrapping.
 */
#include "melq/engine/fields.h"

#include <cassert>

namespace melq {

std::string left_justified(std::string_view text, std::size_t width) {
  std::string field(text);
  if (field.size() < width) field.append(width - field.size(), ' ');
  return field;
}

std::string right_justified(std::string_view text, std::size_t width) {
  std::string field;
  if (text.size() < width) field.assign(width - text.size(), ' ');
  field += text;
  return field;
}

std::string right_justified(std::int32_t value, std::size_t width) {
  return right_justified(std::to_string(value), width);
}

std::string zero_filled(int value, std::size_t width) {
  // A minus sign would end up behind the zeros: -5 in width 4 would give 00-5.
  assert(value >= 0);
  std::string field = std::to_string(value);
  if (field.size() < width) field.insert(0, width - field.size(), '0');
  return field;
}

}  // namespace melq
