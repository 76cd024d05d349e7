// MELQM99A: the module function K1M99A and the print tests of its menu
// K1.09.
#include "melq/modules/MELQM99A.h"

#include <array>
#include <string>

#include "melq/engine/screen.h"
#include "melq/engine/text_buffer.h"
#include "melq/routines/call_blocks.h"
#include "melq/routines/phase_report.h"
#include "melq/routines/routines.h"
#include "notation/menu_code.h"

namespace melq {

using console::Console;
using notation::MenuCode;

namespace {

// K1M99A's top screens lack main's remarks on rows 04 and 05 of the level-1
// menu and 00 to 02 of K1.00, where row 00 reads "Settings" as in K1.01.
constexpr TopUnit kK1M99A = {
    .name = "MEWBMAIN",
    .level1_row04 = {"", "", ""},
    .level1_row05 = "",
    .settings_remarks = {"Settings", "", ""},
};

// Fill A: 14 calls of I04ST4 for CPP_OP9THR.
void fill_a(CallBlockData& v) {
  v.TH(1).DUM = I04ST4(v.TH(2).DUM, v.TH(3).DUM, v.TH(4).DUM, 100013, 100023, 100033, 35);
  v.TH(1).DUM = I04ST4(v.TH(2).DUM, v.TH(3).DUM, v.TH(4).DUM, 13, 23, 33, 43);
  v.TH(5).DUM = I04ST4(v.TH(6).DUM, v.TH(7).DUM, v.TH(8).DUM, 53, 63, 73, 83);
  v.TH(9).DUM = I04ST4(v.ERROR2, v.TH0NUM, v.TH0FND, 93, 11, 41, 51);
  v.Q5STAT = I04ST4(v.Q6STAT, v.Q7STAT, v.Q8STAT, 61, 71, 81, 91);
  for (int n = 1; n <= 9; ++n) {
    ThreadIntegers& t = v.TH(n);
    t.NUM = I04ST4(t.AR1, t.AR2, t.AR3, 10 * n + 2, 10 * n + 4, 10 * n + 5, 10 * n + 6);
  }
  v.Q1CTRL = 1001950021;
  v.Q2CTRL = 1000000031;
}

// Fills B (step 100, for CPP_RN9THR) and C (step 1000, for TST_RN9THR): 13
// calls of I04ST4 whose values are k * step plus a last digit.
void fill_b_c(CallBlockData& v, std::int32_t step) {
  v.TH(1).FUN = I04ST4(v.TH(2).FUN, v.TH(3).FUN, v.TH(4).FUN, step + 3, 2 * step + 3, 3 * step + 3,
                       4 * step + 3);
  v.TH(5).FUN = I04ST4(v.TH(6).FUN, v.TH(7).FUN, v.TH(8).FUN, 5 * step + 3, 6 * step + 3,
                       7 * step + 3, 8 * step + 3);
  v.TH(9).FUN =
      I04ST4(v.ERROR2, v.TH0NUM, v.TH0FND, 9 * step + 3, step + 1, 4 * step + 1, 5 * step + 1);
  v.R5STAT =
      I04ST4(v.R6STAT, v.R7STAT, v.R8STAT, 6 * step + 1, 7 * step + 1, 8 * step + 1, 9 * step + 1);
  for (int n = 1; n <= 9; ++n) {
    ThreadIntegers& t = v.TH(n);
    t.NUM = I04ST4(t.AR4, t.AR5, t.AR6, n * step + 2, n * step + 4, n * step + 5, n * step + 6);
  }
  v.R1CTRL = 1001950201;
  v.R2CTRL = 1000000301;
}

// Fill D: the integers of the small call blocks.
void fill_d(CallBlockData& v) {
  v.ERROR2 = 10001;
  v.THRNUM = 1002;
  v.TH0NUM = 2002;
  v.TMMPTR = 3002;
  v.THRDUM = I04ST4(v.THRAR1, v.THRAR2, v.THRAR3, 103, 104, 105, 106);
  v.TH0FND = I04ST4(v.THRAR4, v.THRAR5, v.THRAR6, 203, 204, 205, 206);
  v.Q1CTRL = 1001950021;
  v.R1CTRL = 1001950031;
}

// The local variables of one call of K1M99A: F1ARG1 to F1ARG4 of the code-8
// test, F1ARG4 also the word buffer of the closing dialog, and those of the
// call blocks.
struct Locals {
  std::int32_t F1ARG1 = 0;
  std::int32_t F1ARG2 = 0;
  std::int32_t F1ARG3 = 0;
  std::array<char, kK1M99AWordBufferSize> F1ARG4{};
  CallBlockData calls;
};

// Lines 7 and 9 both show the address of the buffer F1ARG4: the buffer is
// the variable itself.
void phase_report(Console& con, CharCode char_code, const Locals& locals, int phase) {
  const PhaseReport report("K1MAIN", phase);
  const std::string_view text = text_in(locals.F1ARG4);
  std::string lines;
  lines += report.plain("F1ARG1", bits_of(locals.F1ARG1));
  lines += report.address("F1ARG1", address_bits(&locals.F1ARG1)) + "\n";
  lines += report.plain("F1ARG2", bits_of(locals.F1ARG2));
  lines += report.address("F1ARG2", address_bits(&locals.F1ARG2)) + "\n";
  lines += report.plain("F1ARG3", bits_of(locals.F1ARG3));
  lines += report.address("F1ARG3", address_bits(&locals.F1ARG3)) + "\n";
  lines += report.plain("F1ARG4", address_bits(locals.F1ARG4.data()));
  lines += report.behind("F1ARG4", bits_of(first_char_code(text, char_code)));
  lines += report.address("F1ARG4", address_bits(locals.F1ARG4.data())) + "\n";
  lines += report.text("F1ARG4", text);
  lines += report.text_again("F1ARG4", text) + "\n\n";
  con.write(lines);
}

void code8_test(Console& con, CharCode char_code, Locals& locals) {
  locals.F1ARG1 = 11;
  locals.F1ARG2 = 22;
  locals.F1ARG3 = 33;
  store_text(locals.F1ARG4, "ABCDEF");
  phase_report(con, char_code, locals, 1);
  phase_report(con, char_code, locals, 2);
  append_text(locals.F1ARG4, "GH");
  phase_report(con, char_code, locals, 3);
}

void code9_test(Console& con, CallBlockData& calls) {
  fill_a(calls);
  con.write(large_call_block(LargeBlock::kCPP_OP9THR, calls));
  fill_b_c(calls, 100);
  con.write(large_call_block(LargeBlock::kCPP_RN9THR, calls));
  fill_b_c(calls, 1000);
  con.write(large_call_block(LargeBlock::kTST_RN9THR, calls));
  fill_d(calls);
  con.write(small_call_block("XXX_THRFUN", calls));
}

void code10_test(Console& con, CallBlockData& calls) {
  fill_d(calls);
  con.write(small_call_block("XXX_K1FUNC", calls));
}

// Menu K1.09's print tests: the rule pair, then the test of the code.
void first_tests_choice(Melq& p, Locals& locals, std::int32_t code) {
  Console& con = p.con();
  con.write(rule_pair());
  if (code == 8) {
    code8_test(con, p.char_code(), locals);
  } else if (code == 9) {
    code9_test(con, locals.calls);
  } else if (code == 10) {
    code10_test(con, locals.calls);
  }
}

}  // namespace

const TopScreens& k1m99a_screens() {
  static const TopScreens screens(kK1M99A);
  return screens;
}

// The entry lines, then the top menus. Codes 0 to 9 of K1.00 only report
// themselves; codes 8 to 10 of K1.09 run the print tests.
std::int32_t K1M99A(Melq& program, [[maybe_unused]] std::int32_t DUMMY1,
                    [[maybe_unused]] std::int32_t DUMMY2) {
  Console& con = program.con();
  const std::string entry = " Menu: " + MenuCode::top().text() + " \n";
  con.write(entry);
  con.write(entry);
  con.write("Hallo Hallo 001 !\n");
  program.K1LANG = 0;
  Locals locals;
  const auto settings = [](std::int32_t) {};
  const auto first_tests = [&program, &locals](std::int32_t code) {
    first_tests_choice(program, locals, code);
  };
  const TopChoices choices = {.settings = settings, .first_tests = first_tests};
  top_menus(program, k1m99a_screens(), choices, locals.F1ARG4);
  return 0;
}

}  // namespace melq
