/*
 * Builds a menu screen as one string and leaves the output to the caller. compose_screen appends
 * the frame, the banner line and then the rows in groups to a single buffer, which the helpers
 * extend in place through line(), so the order of the calls is the order on the screen. The
 * language changes the verbs of the rows and column 2 of the dash ladders; the other texts stay
 * the same.
 */
#include "screen.h"

#include <cassert>

namespace torv {

namespace {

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

// Pads but never cuts: a text longer than width stays whole and pushes what follows it to the
// right.
std::string padded(std::string_view text, std::size_t width) {
  std::string s(text);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

std::string_view verb(Language language, bool is_return) {
  switch (language) {
    case Language::kGerman: return is_return ? "Rueckkehr" : "Bearbeite";
    case Language::kFrench: return is_return ? "Retour" : "Traiter";
    case Language::kEnglish: break;
  }
  return is_return ? "Return" : "Process";
}

void entry_row(std::string& out, const Row& row, Language language, bool is_return) {
  std::string text = " " + row.code + "  " + padded(verb(language, is_return), 11) + row.number;
  // The long form keeps its trailing blanks, so an empty remark still adds 4 + 19 of them; the
  // short form adds nothing for an empty remark.
  if (!row.short_form) {
    text += "    " + padded(row.remark, 19);
  } else if (!row.remark.empty()) {
    text += "    " + row.remark;
  }
  line(out, text);
}

}  // namespace

Language language_of(std::int32_t K1LANG) {
  if (K1LANG == 2) return Language::kFrench;
  if (K1LANG == 1) return Language::kGerman;
  return Language::kEnglish;
}

std::string compose_screen(const ScreenDescription& screen, Language language) {
  const std::vector<Row>& rows = screen.rows;
  assert(rows.size() == 11 || rows.size() == 14);
  std::string out;
  frame(out, screen.frame, language);
  line(out, kSeparator);
  line(out,
       " " + std::string(kLegend) + "  " + padded(screen.unit, 8) + ":  " + padded(kNotice, 28));
  line(out, kSeparator);
  // Groups: rows 00-04, rows 05-09, the settings rows if any, the return entry.
  std::size_t group_ends[] = {5, 10, rows.size() - 1, rows.size()};
  std::size_t i = 0;
  for (std::size_t end : group_ends) {
    // Skips the empty group, which would otherwise print a second separator directly after the
    // first.
    if (i == end) continue;
    // The return entry is known only by its place as the last row.
    for (; i < end; ++i) entry_row(out, rows[i], language, i == rows.size() - 1);
    line(out, kSeparator);
  }
  line(out, " K1MEN" + std::to_string(screen.level) + " (00..99) = ");
  return out;
}

}  // namespace torv
