// Screens of the record-format program: a menu's screen is described by its
// frame, unit name, menu code and entry numbers, and composed from that
// description.
#pragma once

#include <array>
#include <string>

#include "notation/language.h"
#include "notation/menu_code.h"

namespace torv {

enum class Frame {
  kLarge,           // "#", "%", "*", "=", "-" rules, three dash ladders, "#"
  kLargeNoLadders,  // the same without the dash ladders
  kSmallTwoRules,   // two "#" rules
  kSmall,           // one "#" rule
};

// The five-digit entry numbers of a menu's rows.
struct EntryNumbers {
  int first;  // row 00
  int base;   // row c (1 to 9) has base + c * step
  int step;
  int back;  // the return entry, code 99
};

// The numbers of a top menu (level 1, and level 3 of a module function):
// 00020, then 10000 to 90000; the return entry 00090.
inline constexpr EntryNumbers kTopNumbers = {.first = 20, .base = 0, .step = 10000, .back = 90};

// The numbers of entry n's menu below a top menu: n0100, then n1000 to
// n9000; the return entry 00010.
constexpr EntryNumbers sub_numbers(int n) {
  return {.first = n * 10000 + 100, .base = n * 10000, .step = 1000, .back = 10};
}

// What a menu gives for one of its screens. The rows are codes 00 to 09, the
// settings rows 10 to 12 (settings menus only) and the return entry 99.
struct ScreenDescription {
  Frame frame = Frame::kSmall;
  std::string unit = "";  // eight-character unit name of the banner line
  // The menu's own code, MN at the level it chooses; the rows show the codes
  // of its entries, the prompt names K1MEN<level>.
  notation::MenuCode code;
  EntryNumbers numbers;
  std::array<std::string, 10> remarks = {};  // of rows 00 to 09, at most 19 characters
  bool short_rows = false;                   // rows 00 to 09 end after their remark, unpadded
  bool settings = false;                     // rows 10 to 12 set K1LANG to 0, 1, 2
};

// The screen's lines, each ended by '\n'; the last one is the prompt line.
std::string compose_screen(const ScreenDescription& screen, notation::Language language);

}  // namespace torv
