// MELQM99A: the module function K1M99A.
#include "MELQM99A.h"

#include <array>
#include <span>
#include <string>

#include "call_blocks.h"
#include "menu_step.h"
#include "phase_report.h"
#include "reads.h"
#include "routines.h"
#include "text_buffer.h"

namespace melq {

using console::Console;

namespace {

constexpr std::string_view kUnit = "MEWBMAIN";

// Starts from main's level-1 description and blanks the remarks of rows 04 and 05. With no remark
// left that differs by language, one description is enough here, where main passes three.
ScreenDescription top_description() {
  ScreenDescription d = level1_description("");
  d.unit = kUnit;
  d.rows[5].remark = "";
  return d;
}

// Menu K1.00: row 00 "Settings", rows 01 to 09 without remarks, the
// settings rows.
ScreenDescription settings_description() {
  ScreenDescription d = leaf_description(0);
  d.unit = kUnit;
  d.extra = settings_rows();
  return d;
}

ScreenDescription k1m99a_leaf_description(int n) {
  ScreenDescription d = leaf_description(n);
  d.unit = kUnit;
  return d;
}

K1M99AScreens build_screens() {
  K1M99AScreens screens{
      .top = ScreenSet(top_description()),
      .settings = ScreenSet(settings_description()),
      .leaf = {},
      .first_tests = ScreenSet(first_tests_description()),
  };
  // The vector starts empty and grows in the order of n, which puts menu K1.0n at leaf[n - 1], the
  // index that leaf_menu() uses.
  for (int n = 1; n <= 8; ++n) screens.leaf.emplace_back(k1m99a_leaf_description(n));
  return screens;
}

// Fill A: 14 calls of I04ST4 for CPP_OP9THR.
void fill_a(CallBlockData& v) {
  v.TH(1).DUM = I04ST4(v.TH(2).DUM, v.TH(3).DUM, v.TH(4).DUM, 100013, 100023, 100033, 35);
  v.TH(1).DUM = I04ST4(v.TH(2).DUM, v.TH(3).DUM, v.TH(4).DUM, 13, 23, 33, 43);
  v.TH(5).DUM = I04ST4(v.TH(6).DUM, v.TH(7).DUM, v.TH(8).DUM, 53, 63, 73, 83);
  v.TH(9).DUM = I04ST4(v.ERROR2, v.TH0NUM, v.TH0FND, 93, 11, 41, 51);
  v.Q5STAT = I04ST4(v.Q6STAT, v.Q7STAT, v.Q8STAT, 61, 71, 81, 91);
  // The numbers show their row and field: for n = 3 the call passes 32, 34, 35 and 36.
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
  // The last digit tells the kind of field and the multiplier its place: the numbers ending in 3
  // run from 103 to 903 with step 100, and from 1003 to 9003 with step 1000.
  v.TH(1).FUN = I04ST4(v.TH(2).FUN, v.TH(3).FUN, v.TH(4).FUN, step + 3, 2 * step + 3, 3 * step + 3,
                       4 * step + 3);
  v.TH(5).FUN = I04ST4(v.TH(6).FUN, v.TH(7).FUN, v.TH(8).FUN, 5 * step + 3, 6 * step + 3,
                       7 * step + 3, 8 * step + 3);
  v.TH(9).FUN =
      I04ST4(v.ERROR2, v.TH0NUM, v.TH0FND, 9 * step + 3, step + 1, 4 * step + 1, 5 * step + 1);
  v.R5STAT =
      I04ST4(v.R6STAT, v.R7STAT, v.R8STAT, 6 * step + 1, 7 * step + 1, 8 * step + 1, 9 * step + 1);
  // Works on the same NUM fields as fill A, but on AR4 to AR6 instead of AR1 to AR3; for n = 3 and
  // step 100 the numbers are 302, 304, 305 and 306.
  for (int n = 1; n <= 9; ++n) {
    ThreadIntegers& t = v.TH(n);
    t.NUM = I04ST4(t.AR4, t.AR5, t.AR6, n * step + 2, n * step + 4, n * step + 5, n * step + 6);
  }
  v.R1CTRL = 1001950201;
  v.R2CTRL = 1000000301;
}

// Fill D: the integers of the small call blocks.
void fill_d(CallBlockData& v) {
  // ERROR2, TH0NUM and TH0FND are also targets of the other fills, so a block that shows their
  // values has to be printed before this runs.
  v.ERROR2 = 10001;
  v.THRNUM = 1002;
  v.TH0NUM = 2002;
  v.TMMPTR = 3002;
  v.THRDUM = I04ST4(v.THRAR1, v.THRAR2, v.THRAR3, 103, 104, 105, 106);
  v.TH0FND = I04ST4(v.THRAR4, v.THRAR5, v.THRAR6, 203, 204, 205, 206);
  v.Q1CTRL = 1001950021;
  v.R1CTRL = 1001950031;
}

// One call of K1M99A: its menus and the locals of its tests.
class OlderEngine {
 public:
  explicit OlderEngine(Melq& program) : p_(program), con_(program.con()) {}

  std::int32_t run();

 private:
  void settings_menu();
  void leaf_menu(std::int32_t n);
  void first_tests_menu();
  void code8_test();
  void phase_report(int phase);
  void code9_test();
  void code10_test();

  Melq& p_;
  Console& con_;
  const K1M99AScreens& screens_ = k1m99a_screens();

  // These start at zero in each K1M99A() call, since the engine is a new object, but keep their
  // values from one menu choice to the next within that call.
  std::int32_t F1ARG1 = 0;
  std::int32_t F1ARG2 = 0;
  std::int32_t F1ARG3 = 0;
  std::array<char, kK1M99AWordBufferSize> F1ARG4{};
  CallBlockData calls_;
};

// The top menu (level 1) and the entry lines before it.
std::int32_t OlderEngine::run() {
  con_.write(" Menu: K1.MN.mn.mn.mn \n");
  con_.write(" Menu: K1.MN.mn.mn.mn \n");
  con_.write("Hallo Hallo 001 !\n");
  // The language belongs to the shared state block, so this also replaces the caller's choice, and
  // it is not restored on return.
  p_.K1LANG = 0;
  for (;;) {
    header_line(con_, "K1.MN.mn.mn.mn");
    // A code that matches no branch below, such as 10 or 98, does nothing, and the loop asks
    // again.
    menu_step(con_, screens_.top, p_.K1LANG, Base::kPrefix, p_.K1MEN1);
    if (p_.K1MEN1 == 0) {
      settings_menu();
    } else if (p_.K1MEN1 >= 1 && p_.K1MEN1 <= 8) {
      header_line(con_, "K1." + two_digits(p_.K1MEN1) + ".MN.mn.mm");
      leaf_menu(p_.K1MEN1);
    } else if (p_.K1MEN1 == 9) {
      header_line(con_, "K1.09.MN.mn.mm");
      first_tests_menu();
    } else if (p_.K1MEN1 == 99) {
      // The word goes into F1ARG4, the same buffer that the code 8 test fills. Apart from an
      // exception, 99 is the only way out of this loop.
      closing_dialog(con_, F1ARG4, Base::kPrefix, p_.K1MEN4);
      return 0;
    }
  }
}

// Menu K1.00: the language; the other codes only report themselves.
void OlderEngine::settings_menu() {
  for (;;) {
    // This menu reads its code with the decimal base, the engine's other menus with the prefix
    // base. K1LANG is passed anew on every round, so a language chosen below applies from the next
    // one.
    menu_step(con_, screens_.settings, p_.K1LANG, Base::kDecimal, p_.K1MEN2);
    if (p_.K1MEN2 >= 0 && p_.K1MEN2 <= 9) {
      header_line(con_, "K1.00." + two_digits(p_.K1MEN2) + ".MN.mn");
    } else if (p_.K1MEN2 == 10) {
      header_line(con_, "K1.00.10.MN.mn");
      p_.K1LANG = 0;
    } else if (p_.K1MEN2 == 11) {
      header_line(con_, "K1.00.11.MN.mn");
      p_.K1LANG = 1;
    } else if (p_.K1MEN2 == 12) {
      header_line(con_, "K1.00.12.MN.mn");
      p_.K1LANG = 2;
    } else if (p_.K1MEN2 == 99) {
      return;
    }
  }
}

// Menus K1.01 to K1.08: leaf choices only.
void OlderEngine::leaf_menu(std::int32_t n) {
  // n has to be 1 to 8, which run() checks before the call; with 0 the cast would turn -1 into a
  // huge index.
  const ScreenSet& screen = screens_.leaf[static_cast<std::size_t>(n - 1)];
  for (;;) {
    menu_step(con_, screen, p_.K1LANG, Base::kPrefix, p_.K1MEN2);
    if (p_.K1MEN2 >= 0 && p_.K1MEN2 <= 9) {
      header_line(con_, "K1." + two_digits(n) + "." + two_digits(p_.K1MEN2) + ".MN.mn");
    } else if (p_.K1MEN2 == 99) {
      return;
    }
  }
}

// Menu K1.09 "First Tests", with the print tests of codes 8, 9 and 10.
void OlderEngine::first_tests_menu() {
  for (;;) {
    menu_step(con_, screens_.first_tests, p_.K1LANG, Base::kPrefix, p_.K1MEN2);
    if (p_.K1MEN2 >= 0 && p_.K1MEN2 <= 7) {
      header_line(con_, "K1.09." + two_digits(p_.K1MEN2) + ".MN.mn");
    } else if (p_.K1MEN2 == 8) {
      header_line(con_, "K1.09.08.MN.mn");
      con_.write(rule_pair());
      code8_test();
    } else if (p_.K1MEN2 == 9) {
      header_line(con_, "K1.09.09.MN.mn");
      con_.write(rule_pair());
      code9_test();
    } else if (p_.K1MEN2 == 10) {
      header_line(con_, "K1.09.10.MN.mn");
      con_.write(rule_pair());
      code10_test();
    } else if (p_.K1MEN2 == 99) {
      return;
    }
  }
}

// Sets all four variables anew, so a repeated choice reports the same values. Nothing changes
// between phases 1 and 2; before phase 3 only the text grows, from ABCDEF to ABCDEFGH.
void OlderEngine::code8_test() {
  F1ARG1 = 11;
  F1ARG2 = 22;
  F1ARG3 = 33;
  store_text(F1ARG4, "ABCDEF");
  phase_report(1);
  phase_report(2);
  append_text(F1ARG4, "GH");
  phase_report(3);
}

// Lines 7 and 9 both show the address of the buffer F1ARG4: the buffer is
// the variable itself.
void OlderEngine::phase_report(int phase) {
  const PhaseReport report("K1MAIN", phase);
  // A view into F1ARG4, not a copy: it holds only while the buffer stays unchanged, as it does in
  // this method.
  const std::string_view text = text_in(F1ARG4);
  std::string lines;
  lines += report.plain("F1ARG1", bits_of(F1ARG1));
  lines += report.address("F1ARG1", address_bits(&F1ARG1)) + "\n";
  lines += report.plain("F1ARG2", bits_of(F1ARG2));
  lines += report.address("F1ARG2", address_bits(&F1ARG2)) + "\n";
  lines += report.plain("F1ARG3", bits_of(F1ARG3));
  lines += report.address("F1ARG3", address_bits(&F1ARG3)) + "\n";
  lines += report.plain("F1ARG4", address_bits(F1ARG4.data()));
  lines += report.behind("F1ARG4", bits_of(first_char_code(text, p_.char_code())));
  lines += report.address("F1ARG4", address_bits(F1ARG4.data())) + "\n";
  lines += report.text("F1ARG4", text);
  lines += report.text_again("F1ARG4", text) + "\n\n";
  con_.write(lines);
}

// Each block has to be printed before the next fill runs, because all fills work on the one calls_
// object: the call for TH(3).NUM starts with 32 in fill A, 302 in B and 3002 in C.
void OlderEngine::code9_test() {
  fill_a(calls_);
  con_.write(large_call_block(LargeBlock::kCPP_OP9THR, calls_));
  fill_b_c(calls_, 100);
  con_.write(large_call_block(LargeBlock::kCPP_RN9THR, calls_));
  fill_b_c(calls_, 1000);
  con_.write(large_call_block(LargeBlock::kTST_RN9THR, calls_));
  fill_d(calls_);
  con_.write(small_call_block("XXX_THRFUN", calls_));
}

// Needs only fill D, so it does not depend on code 9 having run; fields that D does not touch keep
// what an earlier test left in calls_.
void OlderEngine::code10_test() {
  fill_d(calls_);
  con_.write(small_call_block("XXX_K1FUNC", calls_));
}

}  // namespace

// Composed on the first call and kept until the program ends, so the reference that each engine
// holds stays valid.
const K1M99AScreens& k1m99a_screens() {
  static const K1M99AScreens screens = build_screens();
  return screens;
}

std::int32_t K1M99A(Melq& program, [[maybe_unused]] std::int32_t DUMMY1,
                    [[maybe_unused]] std::int32_t DUMMY2) {
  OlderEngine engine(program);
  return engine.run();
}

}  // namespace melq
