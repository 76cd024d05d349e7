// Module function K1M99A: the menus below entry 9 of sub-menu K1.09.
#include "TORVMAIN.h"

namespace torv {

namespace {

constexpr std::string_view kUnit = "TOWBM99A";
constexpr EchoVariant kEcho = {.blank_lines = false, .plus = true};

std::string digit(int d) {
  return std::string(1, static_cast<char>('0' + d));
}

}  // namespace

std::int32_t Torv::K1M99A(std::int32_t&, std::int32_t&) {
  const std::string menu_code = "K1.09.09.MN.mn";
  WorkingValues values;  // this call's own

  con_.write(" K1M99A: Hello World !!\n\n");
  for (;;) {
    header_line(con_, menu_code);
    const std::string& text = screen(menu_code, [&](Language) {
      ScreenDescription s{Frame::kLargeNoLadders, kUnit, 3,
                          menu_rows(menu_code, 20, 0, 10000, false, 90)};
      for (int code = 0; code <= 9; ++code) s.rows[code].short_form = true;
      s.rows[0].remark = "Any";
      return s;
    });
    const std::int32_t code = menu_step(con_, text, values, K1MENU.K1MEN3, 3, kEcho);

    if (code >= 0 && code <= 9) {
      header_line(con_, "K1.09.09.0" + digit(code) + ".MN ");
      k1m99a_level4_menu(code, values);
    } else if (code == 99) {
      header_line(con_, "K1.09.09.99.xx ");
      return 10001;
    }
  }
}

// Level-4 menu m of K1M99A: the settings menu (m = 0) or sub-menu m. Its
// header line was printed by the top menu.
void Torv::k1m99a_level4_menu(int m, WorkingValues& values) {
  const std::string menu_code = "K1.09.09.0" + digit(m) + ".MN";
  const bool settings = m == 0;
  level4_loop(menu_code, settings, kEcho, values, [&](Language) {
    ScreenDescription s{Frame::kSmall, kUnit, 4,
                        menu_rows(menu_code, m * 10000 + 100, m * 10000, 1000, settings, 10)};
    if (settings) {
      for (int code = 0; code <= 9; ++code) s.rows[code].short_form = true;
    }
    return s;
  });
}

}  // namespace torv
