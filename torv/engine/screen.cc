#include "torv/engine/screen.h"

#include <string_view>

#include "console/padding.h"

namespace torv {

namespace {

using console::append_integer;
using console::append_left;
using notation::Language;
using notation::MenuCode;

constexpr std::size_t kRuleWidth = 112;
constexpr std::string_view kSeparator = " ... \n";
constexpr std::string_view kLegend = "KN.M1.M2.M3.M4";
constexpr std::string_view kNotice = "Console menu test frame";

// More than the largest screen takes (the large frame with the settings rows,
// under 2,000 bytes), so that composing a screen never grows its string.
constexpr std::size_t kScreenRoom = 2048;

void rule(std::string& out, char c) {
  out.append(kRuleWidth, c);
  out.push_back('\n');
}

// Blanks with a dash in column 1 (and 2 in English), then in columns 4,
// 4 + step, ... up to column 112.
void dash_ladder(std::string& out, std::size_t step, Language language) {
  const std::size_t start = out.size();
  out.append(kRuleWidth, ' ');
  char* const ladder = out.data() + start;
  ladder[0] = '-';
  if (language == Language::kEnglish) ladder[1] = '-';
  for (std::size_t column = 4; column <= kRuleWidth; column += step) ladder[column - 1] = '-';
  out.push_back('\n');
}

void frame(std::string& out, Frame f, Language language) {
  out += kSeparator;
  rule(out, '#');
  switch (f) {
    case Frame::kLarge:
    case Frame::kLargeNoLadders:
      for (char c : {'%', '*', '=', '-'}) rule(out, c);
      if (f == Frame::kLarge) {
        for (std::size_t step : {3, 4, 6}) dash_ladder(out, step, language);
      }
      rule(out, '#');
      break;
    case Frame::kSmallTwoRules: rule(out, '#'); break;
    case Frame::kSmall: break;
  }
}

// One entry row: its code, the language verb, the entry number and the
// remark, padded to 19 columns unless the row is short.
struct Row {
  MenuCode code;
  int number;
  std::string_view remark;
  bool short_form;
};

void entry_row(std::string& out, const Row& row, Language language, bool is_return) {
  out.push_back(' ');
  out += row.code.text();
  out += "  ";
  append_left(out, notation::verb(language, is_return), 11);
  append_integer(out, row.number, 5, 5);
  if (!row.short_form) {
    out += "    ";
    append_left(out, row.remark, 19);
  } else if (!row.remark.empty()) {
    out += "    ";
    out += row.remark;
  }
  out.push_back('\n');
}

}  // namespace

std::string compose_screen(const ScreenDescription& screen, Language language) {
  const MenuCode& code = screen.code;
  const EntryNumbers& numbers = screen.numbers;
  std::string out;
  out.reserve(kScreenRoom);
  frame(out, screen.frame, language);
  out += kSeparator;
  out.push_back(' ');
  out += kLegend;
  out += "  ";
  append_left(out, screen.unit, 8);
  out += ":  ";
  append_left(out, kNotice, 28);
  out.push_back('\n');
  out += kSeparator;

  // Rows 00 to 04, rows 05 to 09, the settings rows if any, the return entry.
  for (int c = 0; c <= 9; ++c) {
    const int number = c == 0 ? numbers.first : numbers.base + c * numbers.step;
    entry_row(out, {code.entry(c), number, screen.remarks[c], screen.short_rows}, language, false);
    if (c == 4 || c == 9) out += kSeparator;
  }
  if (screen.settings) {
    constexpr std::string_view kLanguages[] = {"K1LANG = 0  (En)", "K1LANG = 1  (De)",
                                               "K1LANG = 2  (Fr)"};
    for (int k = 0; k < 3; ++k) {
      entry_row(out, {code.final_entry(10 + k), 30 + k, kLanguages[k], false}, language, false);
    }
    out += kSeparator;
  }
  entry_row(out, {code.final_entry(99), numbers.back, "MN = MenuNumber", false}, language, true);
  out += kSeparator;
  out += " K1MEN";
  append_integer(out, code.level(), 1);
  out += " (00..99) = \n";
  return out;
}

}  // namespace torv
