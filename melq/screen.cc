/*
 * Composes menu screens as finished strings from a ScreenDescription: frame, banner, numbered
 * rows, return row and prompt. A ScreenSet composes all its languages when it is constructed, and
 * pick then only selects one of the stored texts. The lines below the frame, except the prompt, go
 * through body_line, which gives them a common width and right edge.
 */
#include "screen.h"

#include <cassert>

namespace melq {

namespace {

constexpr std::string_view kLegend = "KN.M1.M2.M3.M4";
// Columns 29 to 71 of every banner line.
constexpr std::string_view kNotice = "Stream-format test and demonstration menus";
// The notice itself has 42 characters, so one blank follows it.
constexpr std::size_t kNoticeWidth = 43;
// "Bearbeite" and "Rueckkehr" fill this width exactly; a longer verb needs a larger value.
constexpr std::size_t kVerbWidth = 9;
constexpr std::size_t kRemarkWidth = 34;
constexpr int kReturnCode = 99;

struct Verbs {
  std::string_view ordinary;
  std::string_view back;
};

Verbs verbs(Language language) {
  switch (language) {
    case Language::kGerman: return {"Bearbeite", "Rueckkehr"};
    case Language::kFrench: return {"Traiter", "Retour"};
    case Language::kEnglish: break;
  }
  // Stands behind the switch so that a value outside the enumerators also gets the English verbs.
  return {"Process", "Return"};
}

void append_padded(std::string& line, std::string_view text, std::size_t width) {
  // A precondition: the subtraction below is unsigned and needs a text no longer than the width.
  assert(text.size() <= width);
  line += text;
  line.append(width - text.size(), ' ');
}

std::string five_digit(int number) {
  std::string text(5, '0');
  // Fills from the right: 30 becomes "00030". Digits beyond the fifth are dropped.
  for (std::size_t i = 5; i-- > 0; number /= 10) text[i] = static_cast<char>('0' + number % 10);
  return text;
}

std::string rule(char c) {
  return std::string(kRuleWidth, c) + '\n';
}

// A line of blanks with dashes in columns 1, 2, 4, 4 + step, ... and 148.
std::string dash_ladder(std::size_t step) {
  std::string line(kRuleWidth, ' ');
  line[0] = line[1] = '-';
  for (std::size_t column = 4; column <= kRuleWidth; column += step) line[column - 1] = '-';
  // Column 148 is reached only if step divides 144, as 2, 3, 4 and 6 do.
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

// The code of the row `code` of a menu whose own code is `menu` at `level`:
// the row's code takes the place of MN; below it the next level reads MN and
// any further one mn, or every level xx on the return entry.
std::string row_code(std::string_view menu, int level, int code) {
  std::string text(menu);
  // Each level takes two characters and a dot. For example, "KN.MN.mn.mn" at level 1 has its code
  // at offset 3: row 7 gives "KN.07.MN.mn", the return row "KN.99.xx.xx".
  const std::size_t at = 3 * static_cast<std::size_t>(level);
  text.replace(at, 2, two_digits(code));
  for (std::size_t below = at + 3; below < text.size(); below += 3) {
    if (code == kReturnCode) {
      text.replace(below, 2, "xx");
    } else {
      text.replace(below, 2, below == at + 3 ? "MN" : "mn");
    }
  }
  return text;
}

std::string entry_row(const ScreenDescription& d, int code, const Entry& entry,
                      std::string_view verb) {
  std::string text = " " + row_code(d.code, d.level, code) + "  ";
  append_padded(text, verb, kVerbWidth);
  text += "  " + five_digit(entry.number) + "    ";
  append_padded(text, entry.remark, kRemarkWidth);
  return body_line(text);
}

}  // namespace

Language language_of(std::int32_t K1LANG) {
  // Values other than 1 and 2 fall through to English, so no number is rejected.
  if (K1LANG == 2) return Language::kFrench;
  if (K1LANG == 1) return Language::kGerman;
  return Language::kEnglish;
}

std::vector<Entry> settings_rows() {
  return {{30, "K1LANG = 0  (En)"}, {31, "K1LANG = 1  (De)"}, {32, "K1LANG = 2  (Fr)"}};
}

std::array<Entry, 10> numbered_rows(Entry first, int base, int step) {
  std::array<Entry, 10> rows;
  rows[0] = first;
  for (std::size_t c = 1; c < rows.size(); ++c) {
    // With base 100 and step 10, rows 1 to 9 get the numbers 110 to 190; row 0 keeps what the
    // caller passed.
    rows[c] = {base + static_cast<int>(c) * step, ""};
  }
  return rows;
}

std::string compose(const ScreenDescription& d, Language language) {
  const Verbs verb = verbs(language);
  std::string text = "\n" + frame(d.frame);
  // Only the large English screen has this additional empty line.
  if (d.frame == Frame::kLarge && language == Language::kEnglish) text += '\n';
  text += separator() + banner(d.unit) + separator();
  for (int code = 0; code < 10; ++code) {
    text += entry_row(d, code, d.rows[static_cast<std::size_t>(code)], verb.ordinary);
    if (code == 4 || code == 9) text += separator();
  }
  // Extra rows continue with code 10. The test avoids a second separator directly after that of
  // row 9.
  if (!d.extra.empty()) {
    for (std::size_t i = 0; i < d.extra.size(); ++i) {
      text += entry_row(d, 10 + static_cast<int>(i), d.extra[i], verb.ordinary);
    }
    text += separator();
  }
  text += entry_row(d, kReturnCode, d.back, verb.back) + separator();
  // No line end follows, so input appears on the prompt's line.
  text += " K1MEN" + std::to_string(d.level) + " (00..99) = ";
  return text;
}

ScreenSet::ScreenSet(const ScreenDescription& all) : ScreenSet(all, all, all) {}

ScreenSet::ScreenSet(const ScreenDescription& english, const ScreenDescription& german,
                     const ScreenDescription& french)
    : texts_{compose(english, Language::kEnglish), compose(german, Language::kGerman),
             compose(french, Language::kFrench)},
      level_(english.level) {}

const std::string& ScreenSet::pick(std::int32_t K1LANG) const {
  return text(language_of(K1LANG));
}

std::string two_digits(int code) {
  assert(code >= 0 && code <= 99);
  return {static_cast<char>('0' + code / 10), static_cast<char>('0' + code % 10)};
}

const std::string& rule_pair() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::string text = "\n" + rule('X') + rule('*') + "\n";
  return text;
}

}  // namespace melq
