// The module functions K1M00A to K1M09A: one design, the module number its
// only parameter.
#include "TORVMAIN.h"

namespace torv {

namespace {

std::string digit(int d) {
  return std::string(1, static_cast<char>('0' + d));
}

}  // namespace

std::int32_t Torv::module_function(int n) {
  const std::string name = "K1M0" + digit(n) + "A";
  const std::string unit = "TORVM0" + digit(n) + "A";
  const std::string menu_code = "K1.00.0" + digit(n) + ".MN.mn";
  WorkingValues values;  // this call's own

  con_.write(" " + name + ": Hello World !!\n\n");
  for (;;) {
    header_line(con_, menu_code);
    const std::string& text = screen(menu_code, [&](Language) {
      ScreenDescription s{Frame::kLarge, unit, 3, menu_rows(menu_code, 20, 0, 10000, false, 90)};
      s.rows[0].remark = "Settings";
      return s;
    });
    const std::int32_t code =
        menu_step(con_, text, values, K1MENU.K1MEN3, 3, {.blank_lines = true, .plus = false});

    if (code >= 0 && code <= 9) {
      module_level4_menu(n, code, values);
    } else if (code == 99) {
      header_line(con_, "K1.00.0" + digit(n) + ".99.xx ");
      pause_read(con_, values);
      return 0;
    }
  }
}

// Level-4 menu m of module n: the settings menu (m = 0) or sub-menu m.
void Torv::module_level4_menu(int n, int m, WorkingValues& values) {
  const std::string unit = "TORVM0" + digit(n) + "A";
  const std::string menu_code = "K1.00.0" + digit(n) + ".0" + digit(m) + ".MN";
  const bool settings = m == 0;

  header_line(con_, menu_code + " ");
  level4_loop(menu_code, settings, {.blank_lines = settings, .plus = m != 9}, values,
              [&](Language language) {
                Frame frame = settings ? Frame::kSmallTwoRules : Frame::kSmall;
                if (m == 8 && language == Language::kEnglish) frame = Frame::kLarge;
                ScreenDescription s{
                    frame, unit, 4,
                    menu_rows(menu_code, m * 10000 + 100, m * 10000, 1000, settings, 10)};
                if (m == 9) s.rows[9].remark = "K1M99A(DUM1,DUM2)";
                return s;
              });
}

void Torv::level4_loop(const std::string& menu_code, bool settings, EchoVariant echo,
                       WorkingValues& values,
                       const std::function<ScreenDescription(Language)>& describe) {
  const std::string chosen = menu_code.substr(0, 12);  // the code without its MN
  for (;;) {
    const std::string& text = screen(menu_code, describe);
    const std::int32_t code = menu_step(con_, text, values, K1MENU.K1MEN4, 4, echo);

    if (code >= 0 && code <= 9) {
      header_line(con_, chosen + "0" + digit(code) + " ");
    } else if (settings && code >= 10 && code <= 12) {
      header_line(con_, chosen + std::to_string(code) + " ");
      K1MENU.K1LANG = code - 10;
    } else if (code == 99) {
      return;
    }
  }
}

}  // namespace torv
