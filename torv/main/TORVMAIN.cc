#include "TORVMAIN.h"

#include <cstdio>

#include "fields.h"

namespace torv {

namespace {

std::string five_digits(int number) {
  char text[8];
  std::snprintf(text, sizeof text, "%05d", number);
  return text;
}

// The code of row `code` of a menu: the row's two digits in place of MN; on
// an ordinary row the next level reads MN and deeper ones mn, on a settings
// row and the return entry every deeper level reads xx.
std::string row_code(std::string_view menu_code, int code, bool terminal) {
  std::string text(menu_code);
  std::size_t at = text.find("MN");
  text[at] = static_cast<char>('0' + code / 10);
  text[at + 1] = static_cast<char>('0' + code % 10);
  for (std::size_t p = at + 3; p < text.size(); p += 3) {
    text.replace(p, 2, terminal ? "xx" : p == at + 3 ? "MN" : "mn");
  }
  return text;
}

std::string cmptyp_line(std::int32_t cmptyp, bool plus) {
  char text[40];
  std::snprintf(text, sizeof text, plus ? " CMPTYP = [%+12.10d ]\n" : " CMPTYP = [%12.10d ]\n",
                cmptyp);
  return text;
}

}  // namespace

std::vector<Row> menu_rows(std::string_view menu_code, int row0, int base, int step, bool settings,
                           int return_number) {
  std::vector<Row> rows;
  for (int code = 0; code <= 9; ++code) {
    rows.push_back({row_code(menu_code, code, false),
                    five_digits(code == 0 ? row0 : base + code * step), "", false});
  }
  if (settings) {
    rows.push_back({row_code(menu_code, 10, true), "00030", "K1LANG = 0  (En)", false});
    rows.push_back({row_code(menu_code, 11, true), "00031", "K1LANG = 1  (De)", false});
    rows.push_back({row_code(menu_code, 12, true), "00032", "K1LANG = 2  (Fr)", false});
  }
  rows.push_back(
      {row_code(menu_code, 99, true), five_digits(return_number), "MN = MenuNumber", false});
  return rows;
}

void Torv::run() {
  con_.write(" K1MAIN: Hello World !!\n\n");
  con_.write(cmptyp_line(cmptyp_, false));
  con_.write(cmptyp_line(cmptyp_, true));
  con_.write(cmptyp_line(cmptyp_, true));
  for (;;) level1_menu();
}

// The level-1 menu: one showing and its action.
void Torv::level1_menu() {
  header_line(con_, "K1.MN.mn.mn.mn");
  const std::string& text = screen("K1.MN.mn.mn.mn", [](Language) {
    ScreenDescription s{Frame::kLarge, "TORVMAIN", 1,
                        menu_rows("K1.MN.mn.mn.mn", 20, 0, 10000, false, 90)};
    s.rows[0].remark = "Settings";
    s.rows[5].remark = "TORVFUNC(...) !!!";
    return s;
  });
  const std::int32_t code =
      menu_step(con_, text, values_, K1MENU.K1MEN1, 1, {.blank_lines = true, .plus = false});

  if (code == 0) {
    header_line(con_, "K1.00.MN.mn.mn ");
    settings_menu_k100();
  } else if (code >= 1 && code <= 9) {
    header_line(con_, row_code("K1.MN.mn.mn.mn", code, false) + " ");
    sub_menu_k10n(code);
  } else if (code == 99) {
    header_line(con_, "K1.99.xx.xx.xx ");
    pause_read(con_, values_);
  }
}

// Settings menu K1.00: calls the module functions and sets the language.
void Torv::settings_menu_k100() {
  for (;;) {
    const std::string& text = screen("K1.00.MN.mn.mn", [](Language language) {
      ScreenDescription s{Frame::kSmallTwoRules, "TORVMAIN", 2,
                          menu_rows("K1.00.MN.mn.mn", 100, 0, 1000, true, 10)};
      s.rows[0].remark = "K1M00A(DUM1,DUM2)";
      s.rows[1].remark = "K1M01A(DUM1,DUM2)";
      if (language == Language::kEnglish) s.rows[2].remark = "K1M02A(DUM1,DUM2)";
      return s;
    });
    const std::int32_t code =
        menu_step(con_, text, values_, K1MENU.K1MEN2, 2, {.blank_lines = true, .plus = true});

    if (code >= 0 && code <= 9) {
      header_line(con_, "K1.00.0" + std::to_string(code) + ".mn.mn ");
      call_module(code);
    } else if (code == 10) {
      header_line(con_, "K1.00.10.mn.mn ");
      K1MENU.K1LANG = 0;
    } else if (code == 11) {
      header_line(con_, "K1.00.11.mn.mn ");
      K1MENU.K1LANG = 1;
    } else if (code == 12) {
      header_line(con_, "K1.00.12.mn.mn ");
      K1MENU.K1LANG = 2;
    } else if (code == 99) {
      return;
    }
  }
}

void Torv::call_module(int n) {
  DUMMY1 = 100111;
  DUMMY2 = 100222;
  if (n == 0) {
    ERROR1 = K1M00A(DUMMY1, DUMMY2);
  } else if (n == 1) {
    ERROR1 = K1M01A(DUMMY1, DUMMY2);
  } else if (n == 2) {
    ERROR1 = K1M02A(DUMMY1, DUMMY2);
  } else if (n == 3) {
    ERROR1 = K1M03A(DUMMY1, DUMMY2);
  } else if (n == 4) {
    ERROR1 = K1M04A(DUMMY1, DUMMY2);
  } else if (n == 5) {
    ERROR1 = K1M05A(DUMMY1, DUMMY2);
  } else if (n == 6) {
    ERROR1 = K1M06A(DUMMY1, DUMMY2);
  } else if (n == 7) {
    ERROR1 = K1M07A(DUMMY1, DUMMY2);
  } else if (n == 8) {
    ERROR1 = K1M08A(DUMMY1, DUMMY2);
  } else if (n == 9) {
    ERROR1 = K1M09A(DUMMY1, DUMMY2);
  }
}

// Sub-menus K1.01 to K1.09: leaf choices; code 9 of K1.09 calls K1M99A.
void Torv::sub_menu_k10n(int n) {
  const std::string menu_code = row_code("K1.MN.mn.mn.mn", n, false);
  for (;;) {
    const std::string& text = screen(menu_code, [&](Language language) {
      const bool large = n == 8 && language == Language::kEnglish;
      ScreenDescription s{large ? Frame::kLarge : Frame::kSmall, "TORVMAIN", 2,
                          menu_rows(menu_code, n * 10000 + 100, n * 10000, 1000, false, 10)};
      s.rows[0].remark = "K1M" + std::to_string(n) + "0A(DUM1,DUM2)";
      s.rows[1].remark = "K1M" + std::to_string(n) + "1A(DUM1,DUM2)";
      if (n == 9) s.rows[9].remark = "K1M99A(DUM1,DUM2)";
      return s;
    });
    const std::int32_t code =
        menu_step(con_, text, values_, K1MENU.K1MEN2, 2, {.blank_lines = false, .plus = n != 9});

    if (n == 9 && code == 9) {
      header_line(con_, "K1.09.09.MN.mn ");
      DUMMY1 = 100111;
      DUMMY2 = 100222;
      ERROR1 = K1M99A(DUMMY1, DUMMY2);
    } else if (code >= 0 && code <= 9) {
      header_line(con_, row_code(menu_code, code, false) + " ");
    } else if (code == 99) {
      return;
    }
  }
}

}  // namespace torv
