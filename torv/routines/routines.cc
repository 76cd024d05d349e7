#include "torv/routines/routines.h"

#include <string>
#include <string_view>

#include "console/padding.h"

namespace torv {

namespace {

// Bytes of a text that its " TN[...]TN" line shows: a line of 148 columns.
constexpr std::size_t kTaggedShown = 141;
// Bytes of a text that its " THRNAM = [...]TN" line shows: the same 148
// columns, with the longer label.
constexpr std::size_t kNamedShown = 134;

// `value` right-justified in `width` columns with at least `digits` digits;
// all "*" when it does not fit.
void append_int_field(std::string& out, std::int32_t value, std::size_t width, std::size_t digits) {
  const std::size_t start = out.size();
  console::append_integer(out, value, width, digits);
  if (out.size() - start > width) out.replace(start, std::string::npos, width, '*');
}

void text_line(console::Console& con, std::string_view open, const Text1024& text,
               std::size_t shown, std::string_view close) {
  con.write(open);
  con.write(std::string_view(text.data(), shown));
  con.write(close);
  con.write('\n');
}

}  // namespace

std::int32_t IS4(std::int32_t& IVALU2, std::int32_t& IVALU3, std::int32_t& IVALU4,
                 std::int32_t& IDATA1, std::int32_t& IDATA2, std::int32_t& IDATA3,
                 std::int32_t& IDATA4) {
  const std::int32_t result = IDATA1;
  IVALU2 = IDATA2;
  IVALU3 = IDATA3;
  IVALU4 = IDATA4;
  return result;
}

std::int32_t I04ST4(std::int32_t& I04VA2, std::int32_t& I04VA3, std::int32_t& I04VA4,
                    std::int32_t& I04DA1, std::int32_t& I04DA2, std::int32_t& I04DA3,
                    std::int32_t& I04DA4) {
  I04VA4 = I04DA4;
  I04VA3 = I04DA3;
  I04VA2 = I04DA2;
  return I04DA1;
}

std::int32_t THRFUN(console::Console& con, std::int32_t& THRNUM, std::int32_t& THRDUM,
                    std::int32_t& THRAR1, std::int32_t& THRAR2, std::int32_t& THRAR3,
                    std::int32_t& Q1CTRL, std::int32_t& TH0NUM, std::int32_t& TH0FND,
                    std::int32_t& THRAR4, std::int32_t& THRAR5, std::int32_t& THRAR6,
                    std::int32_t& R1CTRL, std::int32_t& TMMPTR, Text1024& THRNAM, Text1024& THRDAT,
                    Text1024& NAMSTR, Text1024& DATSTR) {
  const std::int32_t result = 110011;
  const std::int32_t ERROR2 = result;

  con.write("\n\n");
  con.write(" ERROR2 =     THRFUN(THRNUM,THRDUM,THRAR1,THRAR2,THRAR3,       & !!\n");
  con.write("              Q1CTRL,TH0NUM,TH0FND,THRAR4,THRAR5,THRAR6,       & !!\n");
  con.write("              R1CTRL,TMMPTR,THRNAM,THRDAT,NAMSTR,DATSTR)         !!\n");
  con.write_field(append_int_field, ERROR2, 7, 6);
  con.write_blanks(13);
  for (std::int32_t v : {THRNUM, THRDUM, THRAR1, THRAR2, THRAR3}) {
    con.write_field(append_int_field, v, 7, 4);
  }
  con.write('\n');
  con.write_blanks(9);
  con.write_field(append_int_field, Q1CTRL, 11, 10);
  for (std::int32_t v : {TH0NUM, TH0FND, THRAR4, THRAR5, THRAR6}) {
    con.write_field(append_int_field, v, 7, 4);
  }
  con.write('\n');
  con.write_blanks(9);
  con.write_field(append_int_field, R1CTRL, 11, 10);
  con.write_field(append_int_field, TMMPTR, 21, 18);
  con.write("\n\n");
  text_line(con, " TN[", THRNAM, kTaggedShown, "]TN");
  text_line(con, " TD[", THRDAT, kTaggedShown, "]TD");
  con.write('\n');
  text_line(con, " NS[", NAMSTR, kTaggedShown, "]NS");
  text_line(con, " DS[", DATSTR, kTaggedShown, "]DS");
  con.write('\n');

  con.write('\n');
  text_line(con, " THRNAM = [", THRNAM, kNamedShown, "]TN");
  text_line(con, " THRDAT = [", THRDAT, kNamedShown, "]TD");
  con.write('\n');
  text_line(con, " NAMSTR = [", NAMSTR, kNamedShown, "]NS");
  text_line(con, " DATSTR = [", DATSTR, kNamedShown, "]DS");
  con.write('\n');

  const std::int32_t SLPTIM = 100, SLPEND = 3;
  for (std::int32_t SLPCNT = 0; SLPCNT < SLPEND; ++SLPCNT) {
    con.write(" THRFUN: SLPTIM,SLPCNT,SLPEND =");
    for (std::int32_t v : {SLPTIM, SLPCNT, SLPEND})
      con.write_field(console::append_integer, v, 12, 1, false);
    con.write('\n');
  }
  return result;
}

}  // namespace torv
