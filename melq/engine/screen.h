// Screens of MELQMAIN: a menu's screen is described by its frame, unit name,
// menu code (which gives its level) and rows, and composed from that
// description once per language.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "notation/language.h"
#include "notation/menu_code.h"

namespace melq {

// Width of the rule lines and of the body lines.
inline constexpr std::size_t kRuleWidth = 148;
inline constexpr std::size_t kBodyWidth = 72;

enum class Frame {
  kLarge,  // the ten-line frame of the top menus
  kSmall,  // one "#" rule
};

// One entry row apart from its menu code: the five-digit entry number and the
// remark (at most 34 characters, possibly empty).
struct Entry {
  int number = 0;
  std::string_view remark;
};

// The return entry of a top menu, and of every other menu.
inline constexpr Entry kReturnTop = {90, "MN = MenuNumber"};
inline constexpr Entry kReturnSub = {10, "MN = MenuNumber"};

// What varies from one menu's screen to another.
struct ScreenDescription {
  Frame frame = Frame::kSmall;
  std::string unit;  // eight characters: MELQMAIN, MEWBMAIN, MELQM03A
  // The menu's own code, MN at its level (1 to 4, the prompt names
  // K1MEN<level>): K1.00.03.MN.mn. Row c carries code.entry(c).
  notation::MenuCode code = notation::MenuCode::top();
  std::array<Entry, 10> rows;    // codes 00 to 09
  std::span<const Entry> extra;  // codes 10, 11, 12 of a settings menu, or 10 alone
  Entry back;                    // the return entry, code 99
};

// The rows of codes 10, 11 and 12 of a settings menu, the codes that set
// K1LANG to 0, 1 and 2.
inline constexpr std::array<Entry, 3> kLanguageRows = {
    {{30, "K1LANG = 0  (En)"}, {31, "K1LANG = 1  (De)"}, {32, "K1LANG = 2  (Fr)"}}};

// A first-tests menu (K1.09, or menu 09 of a module function): the
// description with the remarks TST_RN1TST and TST_RN9TST on rows 08 and 09
// and the row K1FUNC of code 10.
ScreenDescription with_first_tests_rows(ScreenDescription description);

// Rows 00 to 09: row 00 is `first`, row c (1 to 9) has the entry number
// base + c * step and no remark.
std::array<Entry, 10> numbered_rows(Entry first, int base, int step);

// The text of one screen: opening line end, frame, body and prompt (without
// a line end after it).
std::string compose(const ScreenDescription& description, notation::Language language);

// The three screens of one menu, composed once.
class ScreenSet {
 public:
  // A menu whose rows read the same in every language.
  explicit ScreenSet(const ScreenDescription& all);
  // A menu whose rows differ by language; the three share frame and level.
  ScreenSet(const ScreenDescription& english, const ScreenDescription& german,
            const ScreenDescription& french);

  // The screen that the language test picks for K1LANG.
  const std::string& pick(std::int32_t K1LANG) const { return text(notation::language_of(K1LANG)); }
  // The screen in the given language, composed when first asked for: a run
  // composes only the screens it shows.
  const std::string& text(notation::Language language) const;
  // The level the menu chooses: 1 to 4.
  int level() const { return level_; }

 private:
  std::array<ScreenDescription, 3> descriptions_;
  mutable std::array<std::string, 3> texts_;  // empty until composed
  int level_;
};

// The rule pair of menu K1.09: a line end, the "X" rule, the "*" rule and an
// empty line.
const std::string& rule_pair();

}  // namespace melq
