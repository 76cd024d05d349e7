#include "melq/engine/screen.h"

#include <cassert>

#include "console/padding.h"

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
constexpr std::size_t kPromptWidth = 19;
constexpr int kReturnCode = 99;

constexpr Entry kFirstTestsRows[] = {{99100, "K1FUNC"}};

void append_rule(std::string& out, char c) {
  out.append(kRuleWidth, c);
  out += '\n';
}

// A line of blanks with dashes in columns 1, 2, 4, 4 + step, ... and 148.
void append_dash_ladder(std::string& out, std::size_t step) {
  const std::size_t start = out.size();
  out.append(kRuleWidth, ' ');
  char* const line = out.data() + start;
  line[0] = line[1] = '-';
  for (std::size_t column = 4; column <= kRuleWidth; column += step) line[column - 1] = '-';
  assert(line[kRuleWidth - 1] == '-');
  out += '\n';
}

void append_frame(std::string& out, Frame kind) {
  append_rule(out, '#');
  if (kind == Frame::kSmall) return;
  for (char c : {'X', '*', '=', '-'}) append_rule(out, c);
  for (std::size_t step : {2, 3, 4, 6}) append_dash_ladder(out, step);
  append_rule(out, '#');
}

// A body line's last field fills it to column 71; column 72 is the "!".
void end_body_line(std::string& out, [[maybe_unused]] std::size_t start) {
  assert(out.size() - start == kBodyWidth - 1);
  out += "!\n";
}

void append_separator(std::string& out) {
  const std::size_t start = out.size();
  console::append_left(out, " ...", kBodyWidth - 1);
  end_body_line(out, start);
}

void append_banner(std::string& out, std::string_view unit) {
  const std::size_t start = out.size();
  out += ' ';
  out += kLegend;
  out += "  ";
  out += unit;
  out += ":  ";
  console::append_left(out, kNotice, kNoticeWidth);
  end_body_line(out, start);
}

// Row `code` of the menu: its menu code, the verb, the entry number and the
// remark. The return row leads no deeper.
void append_entry_row(std::string& out, const ScreenDescription& d, int code, const Entry& entry,
                      Language language) {
  const std::size_t start = out.size();
  const bool is_return = code == kReturnCode;
  const notation::MenuCode row = is_return ? d.code.final_entry(code) : d.code.entry(code);
  out += ' ';
  out += row.text();
  out += "  ";
  console::append_left(out, notation::verb(language, is_return), kVerbWidth);
  out += "  ";
  console::append_integer(out, entry.number, kEntryNumberWidth, kEntryNumberWidth);
  out += "    ";
  console::append_left(out, entry.remark, kRemarkWidth);
  end_body_line(out, start);
}

// The size of the screen: the opening line end, the frame's rules and
// ladders, the English empty line of a large frame, the body lines (banner,
// rows 00 to 09, the extra rows, the return row and the separators between
// them) and the prompt.
std::size_t screen_size(const ScreenDescription& d, Language language) {
  const bool large = d.frame == Frame::kLarge;
  const std::size_t frame_lines = large ? 10 : 1;
  const std::size_t empty_lines = large && language == Language::kEnglish ? 1 : 0;
  const std::size_t extra_lines = d.extra.empty() ? 0 : d.extra.size() + 1;
  const std::size_t body_lines = 3 + 12 + extra_lines + 2;
  return 1 + frame_lines * (kRuleWidth + 1) + empty_lines + body_lines * (kBodyWidth + 1) +
         kPromptWidth;
}

}  // namespace

ScreenDescription with_first_tests_rows(ScreenDescription d) {
  d.rows[8].remark = "TST_RN1TST";
  d.rows[9].remark = "TST_RN9TST";
  d.extra = kFirstTestsRows;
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
  std::string text;
  text.reserve(screen_size(d, language));
  text += '\n';
  append_frame(text, d.frame);
  if (d.frame == Frame::kLarge && language == Language::kEnglish) text += '\n';
  append_separator(text);
  append_banner(text, d.unit);
  append_separator(text);
  for (int code = 0; code < 10; ++code) {
    append_entry_row(text, d, code, d.rows[static_cast<std::size_t>(code)], language);
    if (code == 4 || code == 9) append_separator(text);
  }
  if (!d.extra.empty()) {
    for (std::size_t i = 0; i < d.extra.size(); ++i) {
      append_entry_row(text, d, 10 + static_cast<int>(i), d.extra[i], language);
    }
    append_separator(text);
  }
  append_entry_row(text, d, kReturnCode, d.back, language);
  append_separator(text);
  text += " K1MEN";
  text += static_cast<char>('0' + d.code.level());
  text += " (00..99) = ";
  assert(text.size() == screen_size(d, language));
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
  static const std::string text = [] {
    std::string pair = "\n";
    append_rule(pair, 'X');
    append_rule(pair, '*');
    pair += '\n';
    return pair;
  }();
  return text;
}

}  // namespace melq
