// The record-format program's state: the console it reads and writes, the
// menu state block that the main program and the module functions share,
// and the screens composed so far.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "console/console.h"
#include "notation/language.h"
#include "notation/menu_code.h"
#include "torv/engine/screen.h"

namespace torv {

// The menu state block: the code chosen at each level, and the language.
struct K1MENU_t {
  std::int32_t K1MEN1 = 0;
  std::int32_t K1MEN2 = 0;
  std::int32_t K1MEN3 = 0;
  std::int32_t K1MEN4 = 0;
  std::int32_t K1LANG = 0;
};

class Torv {
 public:
  explicit Torv(console::Console& con) : con_(con) {}

  // The console the program reads and writes.
  console::Console& con() { return con_; }

  // The screen of menu `code` in the language K1LANG picks, composed from
  // describe(language) the first time it is shown.
  template <class Describe>
  const std::string& screen(const notation::MenuCode& code, Describe describe);

  K1MENU_t K1MENU;

 private:
  console::Console& con_;
  // Composed screens by menu code key and language.
  std::unordered_map<std::uint64_t, std::string> screens_;
};

template <class Describe>
const std::string& Torv::screen(const notation::MenuCode& code, Describe describe) {
  const notation::Language language = notation::language_of(K1MENU.K1LANG);
  const std::uint64_t key = std::uint64_t{code.key()} << 2 | static_cast<std::uint64_t>(language);
  auto it = screens_.find(key);
  if (it == screens_.end()) {
    it = screens_.emplace(key, compose_screen(describe(language), language)).first;
  }
  return it->second;
}

}  // namespace torv
