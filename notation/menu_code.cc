/*
 * Builds and prints menu codes held as one signed byte per level, where zero and up is a chosen
 * code and a negative value a mark. Each builder changes a copy of the levels and returns it as a
 * new code. The level to fill is the first one marked kChoosing, so a path down the menus starts
 * at top() and repeats entry().
 */
#include "notation/menu_code.h"

#include <cassert>

namespace notation {

namespace {
constexpr auto mark_value(MenuCode::Mark m) {
  return static_cast<std::int8_t>(m);
}
}  // namespace

MenuCode MenuCode::top() {
  return MenuCode({mark_value(Mark::kChoosing), mark_value(Mark::kOpen), mark_value(Mark::kOpen),
                   mark_value(Mark::kOpen)});
}

MenuCode MenuCode::filled(int code, Mark below) const {
  const int at = level();
  assert(at > 0 && code >= 0 && code <= 99);
  // Where NDEBUG removes the assert, this keeps at - 1 from indexing before the array.
  if (at == 0) return *this;  // nothing is being chosen
  Levels levels = levels_;
  levels[at - 1] = static_cast<std::int8_t>(code);
  // With kChoosing only the next level becomes MN: for at = 1, index 1 gets MN and indexes 2 and 3
  // get mn.
  for (int l = at; l < 4; ++l) {
    levels[l] = mark_value(below == Mark::kChoosing && l > at ? Mark::kOpen : below);
  }
  return MenuCode(levels);
}

MenuCode MenuCode::entry(int code) const {
  return filled(code, Mark::kChoosing);
}

MenuCode MenuCode::final_entry(int code) const {
  return filled(code, Mark::kNone);
}

MenuCode MenuCode::chose(int code) const {
  const int at = level();
  assert(at > 0 && code >= 0 && code <= 99);
  if (at == 0) return *this;
  Levels levels = levels_;
  levels[at - 1] = static_cast<std::int8_t>(code);
  return MenuCode(levels);
}

MenuCode MenuCode::marked(int level, Mark mark) const {
  assert(level >= 1 && level <= 4);
  Levels levels = levels_;
  levels[level - 1] = mark_value(mark);
  return MenuCode(levels);
}

int MenuCode::level() const {
  for (int l = 0; l < 4; ++l) {
    if (levels_[l] == mark_value(Mark::kChoosing)) return l + 1;
  }
  return 0;
}

int MenuCode::code(int level) const {
  const std::int8_t v = levels_[level - 1];
  return v >= 0 ? v : -1;
}

std::string MenuCode::text() const {
  std::string out = "K1";
  for (std::int8_t v : levels_) {
    out += '.';
    if (v >= 0) {
      // Two digits suffice because codes stay within 0 to 99: 7 prints as 07.
      out += static_cast<char>('0' + v / 10);
      out += static_cast<char>('0' + v % 10);
    } else {
      switch (static_cast<Mark>(v)) {
        case Mark::kChoosing: out += "MN"; break;
        case Mark::kOpen: out += "mn"; break;
        case Mark::kOpenAlt: out += "mm"; break;
        case Mark::kNone: out += "xx"; break;
      }
    }
  }
  return out;
}

}  // namespace notation
