#include "melq/routines/routines.h"

#include <string>

#include "console/padding.h"
#include "melq/engine/text_buffer.h"
#include "melq/routines/argument_block.h"

namespace melq {

using console::Console;

namespace {

// Shown as ERROR2 in both argument blocks and then returned, so the printed and the returned value
// agree.
constexpr std::int32_t kThreadResult = 123456;

// What sets one thread-entry routine apart from the others.
struct ThreadRoutine {
  std::string_view start;         // start text
  std::string_view first_label;   // block label of the first argument block
  std::string_view second_label;  // and of the second
  std::string_view end;           // end text
  std::string_view new_THRNAM;    // written into THRNAM's buffer unless empty,
  std::string_view new_THRDAT;    // then into THRDAT's
  bool sets_THRAR1_THRAR2;        // then 11111 behind THRAR1, 22222 behind THRAR2
  // As 0 means "no change", a description cannot ask for a 0 to be stored.
  std::int32_t new_TH0FND;        // behind TH0FND unless 0
};

constexpr ThreadRoutine kTHRFUN = {"\n\n Start of THRFUN( ... ) \n\n",
                                   "X01_THRFUN",
                                   "X02_THRFUN",
                                   " End of THRFUN( ... ) \n\n",
                                   " Geaendert 111 !",
                                   " Geaendert 222 !",
                                   true,
                                   0};
constexpr ThreadRoutine kTH1FUN = {"\n\n Start of TH1FUN( ... ) \n\n",
                                   "X11_TH1FUN",
                                   "X12_TH1FUN",
                                   " End of TH1FUN( ... ) \n\n",
                                   " TH1FUN: Geaendert THRNAM !",
                                   " TH1FUN: Geaendert THRNAM !",
                                   true,
                                   0};
// The start text has one line end fewer than that of kTH1FUN, which accounts for 31 printed lines
// instead of 32.
constexpr ThreadRoutine kTH2FUN = {"\n Start of TH2FUN( ... ) \n\n",
                                   "X21_TH2FUN",
                                   "X22_TH2FUN",
                                   " End of TH2FUN( ... ) \n\n",
                                   " TH2FUN: Geaendert THRNAM !",
                                   " TH2FUN: Geaendert THRNAM !",
                                   true,
                                   0};
// The empty texts and the false switch off the stores into the buffers and into THRAR1 and THRAR2,
// so TH0FND is the one variable written.
constexpr ThreadRoutine kTH3FUN = {"\n Start of TH3FUN( ... ) \n\n",
                                   "X31_TH3FUN",
                                   "X32_T32FUN",
                                   " End of TH3FUN( ... ) \n\n",
                                   "",
                                   "",
                                   false,
                                   13};
constexpr ThreadRoutine kTH4FUN = {"\n Start of TH4FUN( ... ) \n\n",
                                   "X41_TH4FUN",
                                   "X42_T42FUN",
                                   " End of TH4FUN( ... ) \n\n",
                                   "",
                                   "",
                                   false,
                                   14};

// The header lines of a thread-entry routine's argument block.
std::string argument_block_of(std::string_view label, const ArgumentValues& values) {
  // The labels in the descriptions are ten characters long. That puts the closing // of this line
  // in column 69, level with the two fixed lines below; a label of another length would shift it.
  const std::string first =
      " ERROR2 = " + std::string(label) + "( THRNUM,*THRDUM,*THRAR1,*THRAR2,*THRAR3,       //";
  return argument_block(
      {first, "              Q1CTRL, TH0NUM,*TH0FND,*THRAR4,*THRAR5,*THRAR6,       //",
       "              R1CTRL, TMMPTR, THRNAM, THRDAT, NAMSTR, DATSTR);      //"},
      values);
}

std::int32_t thread_entry(const ThreadRoutine& routine, Console& con, std::int32_t THRNUM,
                          std::int32_t& THRDUM, std::int32_t& THRAR1, std::int32_t& THRAR2,
                          std::int32_t& THRAR3, std::int32_t Q1CTRL, std::int32_t TH0NUM,
                          std::int32_t& TH0FND, std::int32_t& THRAR4, std::int32_t& THRAR5,
                          std::int32_t& THRAR6, std::int32_t R1CTRL, std::int32_t TMMPTR,
                          std::span<char> THRNAM, std::span<char> THRDAT,
                          std::span<const char> NAMSTR, std::span<const char> DATSTR) {
  // What the block shows, read anew at each call.
  const auto values = [&](std::int32_t ERROR2) {
    return ArgumentValues{.ERROR2 = ERROR2,
                          .THRNUM = THRNUM,
                          .THRDUM = THRDUM,
                          .THRAR1 = THRAR1,
                          .THRAR2 = THRAR2,
                          .THRAR3 = THRAR3,
                          .Q1CTRL = Q1CTRL,
                          .TH0NUM = TH0NUM,
                          .TH0FND = TH0FND,
                          .THRAR4 = THRAR4,
                          .THRAR5 = THRAR5,
                          .THRAR6 = THRAR6,
                          .R1CTRL = R1CTRL,
                          .TMMPTR = TMMPTR,
                          .THRNAM = text_in(THRNAM),
                          .THRDAT = text_in(THRDAT),
                          .NAMSTR = text_in(NAMSTR),
                          .DATSTR = text_in(DATSTR)};
  };

  con.write(routine.start);
  const std::int32_t ERROR2 = kThreadResult;
  con.write(argument_block_of(routine.first_label, values(ERROR2)));

  if (!routine.new_THRNAM.empty()) {
    store_padded(THRNAM, routine.new_THRNAM, kThreadTextSize - 1);
  }
  if (!routine.new_THRDAT.empty()) {
    store_padded(THRDAT, routine.new_THRDAT, kThreadTextSize - 1);
  }
  if (routine.sets_THRAR1_THRAR2) {
    THRAR1 = 11111;
    THRAR2 = 22222;
  }
  if (routine.new_TH0FND != 0) TH0FND = routine.new_TH0FND;

  con.write(argument_block_of(routine.second_label, values(ERROR2)));
  con.write(routine.end);
  return ERROR2;
}

void text_print(Console& con, std::string_view label, std::string_view text) {
  con.write("\n ");
  con.write(label);
  con.write(": [");
  con.write_field(console::append_left, text, 30);
  con.write("] (s) !\n");
}

}  // namespace

std::int32_t THRFUN(Console& con, std::int32_t THRNUM, std::int32_t& THRDUM, std::int32_t& THRAR1,
                    std::int32_t& THRAR2, std::int32_t& THRAR3, std::int32_t Q1CTRL,
                    std::int32_t TH0NUM, std::int32_t& TH0FND, std::int32_t& THRAR4,
                    std::int32_t& THRAR5, std::int32_t& THRAR6, std::int32_t R1CTRL,
                    std::int32_t TMMPTR, std::span<char> THRNAM, std::span<char> THRDAT,
                    std::span<const char> NAMSTR, std::span<const char> DATSTR) {
  // This wrapper and the four below choose the description and pass everything else on in the same
  // order. Many neighbouring parameters have the same type, so the compiler would not notice two
  // of them swapped.
  return thread_entry(kTHRFUN, con, THRNUM, THRDUM, THRAR1, THRAR2, THRAR3, Q1CTRL, TH0NUM, TH0FND,
                      THRAR4, THRAR5, THRAR6, R1CTRL, TMMPTR, THRNAM, THRDAT, NAMSTR, DATSTR);
}

std::int32_t TH1FUN(Console& con, std::int32_t THRNUM, std::int32_t& THRDUM, std::int32_t& THRAR1,
                    std::int32_t& THRAR2, std::int32_t& THRAR3, std::int32_t Q1CTRL,
                    std::int32_t TH0NUM, std::int32_t& TH0FND, std::int32_t& THRAR4,
                    std::int32_t& THRAR5, std::int32_t& THRAR6, std::int32_t R1CTRL,
                    std::int32_t TMMPTR, std::span<char> THRNAM, std::span<char> THRDAT,
                    std::span<const char> NAMSTR, std::span<const char> DATSTR) {
  // Makes the same stores as THRFUN; only the labels and texts differ.
  return thread_entry(kTH1FUN, con, THRNUM, THRDUM, THRAR1, THRAR2, THRAR3, Q1CTRL, TH0NUM, TH0FND,
                      THRAR4, THRAR5, THRAR6, R1CTRL, TMMPTR, THRNAM, THRDAT, NAMSTR, DATSTR);
}

std::int32_t TH2FUN(Console& con, std::int32_t THRNUM, std::int32_t& THRDUM, std::int32_t& THRAR1,
                    std::int32_t& THRAR2, std::int32_t& THRAR3, std::int32_t Q1CTRL,
                    std::int32_t TH0NUM, std::int32_t& TH0FND, std::int32_t& THRAR4,
                    std::int32_t& THRAR5, std::int32_t& THRAR6, std::int32_t R1CTRL,
                    std::int32_t TMMPTR, std::span<char> THRNAM, std::span<char> THRDAT,
                    std::span<const char> NAMSTR, std::span<const char> DATSTR) {
  // Makes the same integer stores as TH1FUN, with its own number in the labels and texts.
  return thread_entry(kTH2FUN, con, THRNUM, THRDUM, THRAR1, THRAR2, THRAR3, Q1CTRL, TH0NUM, TH0FND,
                      THRAR4, THRAR5, THRAR6, R1CTRL, TMMPTR, THRNAM, THRDAT, NAMSTR, DATSTR);
}

std::int32_t TH3FUN(Console& con, std::int32_t THRNUM, std::int32_t& THRDUM, std::int32_t& THRAR1,
                    std::int32_t& THRAR2, std::int32_t& THRAR3, std::int32_t Q1CTRL,
                    std::int32_t TH0NUM, std::int32_t& TH0FND, std::int32_t& THRAR4,
                    std::int32_t& THRAR5, std::int32_t& THRAR6, std::int32_t R1CTRL,
                    std::int32_t TMMPTR, std::span<char> THRNAM, std::span<char> THRDAT,
                    std::span<const char> NAMSTR, std::span<const char> DATSTR) {
  // Leaves both text buffers as they are and stores 13 behind TH0FND.
  return thread_entry(kTH3FUN, con, THRNUM, THRDUM, THRAR1, THRAR2, THRAR3, Q1CTRL, TH0NUM, TH0FND,
                      THRAR4, THRAR5, THRAR6, R1CTRL, TMMPTR, THRNAM, THRDAT, NAMSTR, DATSTR);
}

std::int32_t TH4FUN(Console& con, std::int32_t THRNUM, std::int32_t& THRDUM, std::int32_t& THRAR1,
                    std::int32_t& THRAR2, std::int32_t& THRAR3, std::int32_t Q1CTRL,
                    std::int32_t TH0NUM, std::int32_t& TH0FND, std::int32_t& THRAR4,
                    std::int32_t& THRAR5, std::int32_t& THRAR6, std::int32_t R1CTRL,
                    std::int32_t TMMPTR, std::span<char> THRNAM, std::span<char> THRDAT,
                    std::span<const char> NAMSTR, std::span<const char> DATSTR) {
  // Works like TH3FUN, but stores 14 behind TH0FND.
  return thread_entry(kTH4FUN, con, THRNUM, THRDUM, THRAR1, THRAR2, THRAR3, Q1CTRL, TH0NUM, TH0FND,
                      THRAR4, THRAR5, THRAR6, R1CTRL, TMMPTR, THRNAM, THRDAT, NAMSTR, DATSTR);
}

std::int32_t TST_RN9THR(Console& con) {
  con.write(" End of TST_RN9THR ! \n\n");
  // A constant that depends on nothing the routine does.
  return 9243;
}

void STRTST(Console& con, std::string_view text) {
  text_print(con, "STRTST", text);
}

void ST1FUN(Console& con, std::string_view text) {
  text_print(con, "S1FUN", text);
}

std::int32_t I04ST4(std::int32_t& I04VA2, std::int32_t& I04VA3, std::int32_t& I04VA4,
                    std::int32_t I04DA1, std::int32_t I04DA2, std::int32_t I04DA3,
                    std::int32_t I04DA4) {
  // The data arrive by value, so a store cannot disturb a value still to be copied, even if the
  // caller passes the same variables as targets and as data. The order shows only when targets
  // coincide: with data 1, 2, 3, 4 and one integer for all three targets, it takes 4, then 3, then
  // 2, and the result is 1.
  I04VA4 = I04DA4;
  I04VA3 = I04DA3;
  I04VA2 = I04DA2;
  return I04DA1;
}

std::int32_t IS4FUN(std::int32_t& IVALU2, std::int32_t& IVALU3, std::int32_t& IVALU4,
                    std::int32_t IDATA1, std::int32_t IDATA2, std::int32_t IDATA3,
                    std::int32_t IDATA4) {
  // Keep the order in step with I04ST4. If IVALU3 and IVALU4 are one integer, it ends with IDATA3.
  IVALU4 = IDATA4;
  IVALU3 = IDATA3;
  IVALU2 = IDATA2;
  return IDATA1;
}

}  // namespace melq
