// Screens of the record-format program: composed from a short description.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torv {

enum class Language { kEnglish, kGerman, kFrench };

// The language test: 2 French, 1 German, any other value English.
Language language_of(std::int32_t K1LANG);

enum class Frame {
  kLarge,           // "#", "%", "*", "=", "-" rules, three dash ladders, "#"
  kLargeNoLadders,  // the same without the dash ladders
  kSmallTwoRules,   // two "#" rules
  kSmall,           // one "#" rule
};

struct Row {
  std::string code;    // 14-character menu code
  std::string number;  // five-digit entry number
  std::string remark;  // at most 19 characters
  bool short_form = false;
};

// What a menu gives for one of its screens. The rows are, in this order,
// codes 00 to 09, the settings rows 10 to 12 (settings menus only) and the
// return entry.
struct ScreenDescription {
  Frame frame;
  std::string_view unit;  // eight-character unit name of the banner line
  int level;
  std::vector<Row> rows;
};

// The screen's lines, each ended by '\n'; the last one is the prompt line.
std::string compose_screen(const ScreenDescription& screen, Language language);

}  // namespace torv
