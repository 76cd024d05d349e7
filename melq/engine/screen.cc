#include "melq/engine/screen.h"

#include <cassert>

#include "melq/engine/fields.h"

namespace melq {

using notation::Language;

namespace {

constexpr std::string_view kLegend = "KN.M1.M2.M3.M4";
// Columns 29 to 71 of every banner line.
constexpr std::string_view kNotice = "Stream-format test and demonstration menus";
constexpr std::size_t kNoticeWidth = 43;
constexpr std::size_t kVerbWidth = 9;
constexpr std::size_t kEntryNumberWidth = 5;
constexpr std::size_t kRemarkWidth = 34;
constexpr int kReturnCode = 99;

void append_padded(std::string& line, std::string_view text, std::size_t width) {
  assert(text.size() <= width);
  line += text;
  line.append(width - text.size(), ' ');
}

std::string rule(char c) {
  return std::string(kRuleWidth, c) + '\n';
}

// A line of blanks with dashes in columns 1, 2, 4, 4 + step, ... and 148.
std::string dash_ladder(std::size_t step) {
  std::string line(kRuleWidth, ' ');
  line[0] = line[1] = '-';
  for (std::size_t column = 4; column <= kRuleWidth; column += step) line[column - 1] = '-';
  assert(line.back() == '-');
  return line + '\n';
}

std::string frame(Frame kind) {
  if (kind == Frame::kSmall) return rule('#');
  return rule('#') + rule('X') + rule('*') + rule('=') + rule('-') + dash_ladder(2) +
         dash_ladder(3) + dash_ladder(4) + dash_ladder(6) + rule('#');
}

std::string body_line(std::string_view text) {
  std::string line;
  append_padded(line, text, kBodyWidth - 1);
  return line + "!\n";
}

std::string separator() {
  return body_line(" ...");
}

std::string banner(std::string_view unit) {
  std::string text = " ";
  text += kLegend;
  text += "  ";
  text += unit;
  text += ":  ";
  append_padded(text, kNotice, kNoticeWidth);
  return body_line(text);
}

// Row `code` of the menu: its menu code, the verb, the entry number and the
// remark. The return row leads no deeper.
std::string entry_row(const ScreenDescription& d, int code, const Entry& entry, Language language) {
  const bool is_return = code == kReturnCode;
  const notation::MenuCode row = is_return ? d.code.final_entry(code) : d.code.entry(code);
  std::string text = " " + row.text() + "  ";
  append_padded(text, notation::verb(language, is_return), kVerbWidth);
  text += "  " + zero_filled(entry.number, kEntryNumberWidth) + "    ";
  append_padded(text, entry.remark, kRemarkWidth);
  return body_line(text);
}

}  // namespace

std::vector<Entry> settings_rows() {
  return {{30, "K1LANG = 0  (En)"}, {31, "K1LANG = 1  (De)"}, {32, "K1LANG = 2  (Fr)"}};
}

ScreenDescription with_first_tests_rows(ScreenDescription d) {
  d.rows[8].remark = "TST_RN1TST";
  d.rows[9].remark = "TST_RN9TST";
  d.extra = {{99100, "K1FUNC"}};
  return d;
}

std::array<Entry, 10> numbered_rows(Entry first, int base, int step) {
  std::array<Entry, 10> rows;
  rows[0] = first;
  for (std::size_t c = 1; c < rows.size(); ++c) {
    rows[c] = {base + static_cast<int>(c) * step, ""};
  }
  return rows;
}

std::string compose(const ScreenDescription& d, Language language) {
  std::string text = "\n" + frame(d.frame);
  if (d.frame == Frame::kLarge && language == Language::kEnglish) text += '\n';
  text += separator() + banner(d.unit) + separator();
  for (int code = 0; code < 10; ++code) {
    text += entry_row(d, code, d.rows[static_cast<std::size_t>(code)], language);
    if (code == 4 || code == 9) text += separator();
  }
  if (!d.extra.empty()) {
    for (std::size_t i = 0; i < d.extra.size(); ++i) {
      text += entry_row(d, 10 + static_cast<int>(i), d.extra[i], language);
    }
    text += separator();
  }
  text += entry_row(d, kReturnCode, d.back, language) + separator();
  text += " K1MEN" + std::to_string(d.code.level()) + " (00..99) = ";
  return text;
}

ScreenSet::ScreenSet(const ScreenDescription& all) : ScreenSet(all, all, all) {}

ScreenSet::ScreenSet(const ScreenDescription& english, const ScreenDescription& german,
                     const ScreenDescription& french)
    : descriptions_{english, german, french}, level_(english.code.level()) {}

const std::string& ScreenSet::text(Language language) const {
  const auto i = static_cast<std::size_t>(language);
  if (texts_[i].empty()) texts_[i] = compose(descriptions_[i], language);
  return texts_[i];
}

const std::string& rule_pair() {
  static const std::string text = "\n" + rule('X') + rule('*') + "\n";
  return text;
}

}  // namespace melq
