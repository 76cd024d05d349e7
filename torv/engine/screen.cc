#include "torv/engine/screen.h"

#include <cstdio>
#include <string_view>

namespace torv {

namespace {

using notation::Language;
using notation::MenuCode;

constexpr std::size_t kRuleWidth = 112;
constexpr std::string_view kSeparator = " ... ";
constexpr std::string_view kLegend = "KN.M1.M2.M3.M4";
constexpr std::string_view kNotice = "Console menu test frame";

void line(std::string& out, std::string_view text) {
  out.append(text);
  out.push_back('\n');
}

void rule(std::string& out, char c) {
  line(out, std::string(kRuleWidth, c));
}

// Blanks with a dash in column 1 (and 2 in English), then in columns 4,
// 4 + step, ... up to column 112.
void dash_ladder(std::string& out, std::size_t step, Language language) {
  std::string ladder(kRuleWidth, ' ');
  ladder[0] = '-';
  if (language == Language::kEnglish) ladder[1] = '-';
  for (std::size_t column = 4; column <= kRuleWidth; column += step) ladder[column - 1] = '-';
  line(out, ladder);
}

void frame(std::string& out, Frame f, Language language) {
  line(out, kSeparator);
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

std::string padded(std::string_view text, std::size_t width) {
  std::string s(text);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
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
  char number[8];
  std::snprintf(number, sizeof number, "%05d", row.number);
  std::string text = " " + row.code.text() + "  " + padded(notation::verb(language, is_return), 11);
  text += number;
  if (!row.short_form) {
    text += "    " + padded(row.remark, 19);
  } else if (!row.remark.empty()) {
    text += "    ";
    text += row.remark;
  }
  line(out, text);
}

}  // namespace

std::string compose_screen(const ScreenDescription& screen, Language language) {
  const MenuCode& code = screen.code;
  const EntryNumbers& numbers = screen.numbers;
  std::string out;
  frame(out, screen.frame, language);
  line(out, kSeparator);
  line(out,
       " " + std::string(kLegend) + "  " + padded(screen.unit, 8) + ":  " + padded(kNotice, 28));
  line(out, kSeparator);

  // Rows 00 to 04, rows 05 to 09, the settings rows if any, the return entry.
  for (int c = 0; c <= 9; ++c) {
    const int number = c == 0 ? numbers.first : numbers.base + c * numbers.step;
    entry_row(out, {code.entry(c), number, screen.remarks[c], screen.short_rows}, language, false);
    if (c == 4 || c == 9) line(out, kSeparator);
  }
  if (screen.settings) {
    constexpr std::string_view kLanguages[] = {"K1LANG = 0  (En)", "K1LANG = 1  (De)",
                                               "K1LANG = 2  (Fr)"};
    for (int k = 0; k < 3; ++k) {
      entry_row(out, {code.final_entry(10 + k), 30 + k, kLanguages[k], false}, language, false);
    }
    line(out, kSeparator);
  }
  entry_row(out, {code.final_entry(99), numbers.back, "MN = MenuNumber", false}, language, true);
  line(out, kSeparator);
  line(out, " K1MEN" + std::to_string(code.level()) + " (00..99) = ");
  return out;
}

}  // namespace torv
