// The menu code that both programs print in their header lines, entry rows
// and ACTION lines: "K1" and four levels of two characters, each level a
// chosen code (00 to 99) or a mark.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace notation {

class MenuCode {
 public:
  // What a level that holds no code shows.
  enum class Mark : std::int8_t {
    kChoosing = -1,  // MN: the level being chosen
    kOpen = -2,      // mn: a deeper level not chosen yet
    kOpenAlt = -3,   // mm: the same, as some header lines show it
    kNone = -4,      // xx: no deeper level
  };

  // The level-1 menu's code: K1.MN.mn.mn.mn.
  static MenuCode top();

  // The code of entry `code` (0 to 99) of this menu: the code in place of MN,
  // the next level being chosen and any deeper one open. Below K1.00.MN.mn.mn
  // entry 3 is K1.00.03.MN.mn, the code of the menu that entry leads to.
  MenuCode entry(int code) const;

  // The same with every deeper level xx: an entry that leads no deeper
  // (K1.99.xx.xx.xx).
  MenuCode final_entry(int code) const;

  // This menu's code with `code` chosen at its level and the deeper levels
  // as they are: K1.00.MN.mn.mn chose 3 is K1.00.03.mn.mn.
  MenuCode chose(int code) const;

  // This code with level `level` (1 to 4) showing `mark`.
  MenuCode marked(int level, Mark mark) const;

  // The level being chosen (1 to 4), or 0 when none is.
  int level() const;

  // The code chosen at `level` (1 to 4), or -1 for a mark.
  int code(int level) const;

  // The 14 characters: K1.00.03.MN.mn.
  std::string text() const;

  // A number that tells this code from every other one: for keeping things
  // per menu without building its text.
  std::uint32_t key() const {
    std::uint32_t k = 0;
    for (std::int8_t v : levels_) k = k << 8 | static_cast<std::uint8_t>(v);
    return k;
  }

  friend bool operator==(const MenuCode&, const MenuCode&) = default;

 private:
  using Levels = std::array<std::int8_t, 4>;
  explicit MenuCode(Levels levels) : levels_(levels) {}
  MenuCode filled(int code, Mark below) const;

  Levels levels_;
};

}  // namespace notation
