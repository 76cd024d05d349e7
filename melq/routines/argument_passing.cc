/*
 * Shows which changes to arguments survive a call by reporting values and addresses before and
 * after them. TST_RN1FUN reports, passes its arguments to RN1FUN, reports again, then makes its
 * own changes for a third report. The integer behind F1ARG3 and the characters of F1ARG4 are
 * shared along this path, while the plain integers are separate copies in each routine.
 */
#include "melq/routines/argument_passing.h"

#include <string>

#include "melq/engine/text_buffer.h"

namespace melq {

using console::Console;

namespace {

constexpr std::int32_t kResult = 111111;

// The lines on F1ARG1 to F1ARG4 that both routines print. The arguments are
// the routine's own, so their addresses are where the routine keeps them.
std::string argument_lines(const PhaseReport& report, CharCode char_code,
                           const std::int32_t& F1ARG1, const std::int32_t& F1ARG2,
                           std::int32_t* const& F1ARG3, const std::span<char>& F1ARG4) {
  const std::string_view text = text_in(F1ARG4);
  std::string lines;
  lines += report.plain("F1ARG1", bits_of(F1ARG1));
  lines += report.address("F1ARG1", address_bits(&F1ARG1)) + "\n";
  lines += report.plain("F1ARG2", bits_of(F1ARG2));
  lines += report.address("F1ARG2", address_bits(&F1ARG2)) + "\n";
  // A pointer has three values to show: the address it holds, the integer found there, and the
  // address of the pointer variable itself. The middle one dereferences F1ARG3, so it must not be
  // null.
  lines += report.plain("F1ARG3", address_bits(F1ARG3));
  lines += report.behind("F1ARG3", bits_of(*F1ARG3));
  lines += report.address("F1ARG3", address_bits(&F1ARG3)) + "\n";
  // data() is where the characters lie; the address line below gives the place of the span object
  // instead, so the two differ.
  lines += report.plain("F1ARG4", address_bits(F1ARG4.data()));
  lines += report.behind("F1ARG4", bits_of(first_char_code(text, char_code)));
  lines += report.address("F1ARG4", address_bits(&F1ARG4)) + "\n";
  lines += report.text("F1ARG4", text);
  lines += report.text_again("F1ARG4", text) + "\n\n";
  return lines;
}

// References matter here: a by-value parameter would make the report show the address of this
// helper's copy.
void tst_report(Console& con, CharCode char_code, int phase, const std::int32_t& F1PNTR,
                const std::int32_t& F1ARG1, const std::int32_t& F1ARG2, std::int32_t* const& F1ARG3,
                const std::span<char>& F1ARG4) {
  const PhaseReport report("TST_RN1FUN", phase);
  con.write(report.plain("F1PNTR", bits_of(F1PNTR)));
  con.write(report.address("F1PNTR", address_bits(&F1PNTR)) + "\n");
  con.write(argument_lines(report, char_code, F1ARG1, F1ARG2, F1ARG3, F1ARG4));
}

void rn1_report(Console& con, CharCode char_code, int phase, const std::int32_t& F1ARG1,
                const std::int32_t& F1ARG2, std::int32_t* const& F1ARG3,
                const std::span<char>& F1ARG4) {
  con.write(
      argument_lines(PhaseReport("RN1FUN", phase), char_code, F1ARG1, F1ARG2, F1ARG3, F1ARG4));
}

// Replaces the character at `position` of the text in the buffer, if the
// text reaches that far.
void replace_char(std::span<char> buffer, std::size_t position, char c) {
  // The bound is the text's length, not the buffer's, so the zero byte is not overwritten: with
  // the text "ab", position 2 is left alone.
  if (position < text_in(buffer).size()) buffer[position] = c;
}

}  // namespace

std::int32_t TST_RN1FUN(Console& con, CharCode char_code, std::int32_t F1PNTR, std::int32_t F1ARG1,
                        std::int32_t F1ARG2, std::int32_t* F1ARG3, std::span<char> F1ARG4) {
  tst_report(con, char_code, 1, F1PNTR, F1ARG1, F1ARG2, F1ARG3, F1ARG4);
  // Phase 2 therefore still shows the old F1ARG1 and F1ARG2, but 303 behind F1ARG3 and the changed
  // text.
  RN1FUN(con, char_code, F1ARG1, F1ARG2, F1ARG3, F1ARG4);
  tst_report(con, char_code, 2, F1PNTR, F1ARG1, F1ARG2, F1ARG3, F1ARG4);

  F1PNTR = 10001;
  F1ARG1 = 10011;
  F1ARG2 = 20022;
  *F1ARG3 = 33333;
  store_padded(F1ARG4, " Hallo 2  &z", kArgumentTextSize - 1);
  // Positions count from 0, so 2 and 3 are the "al" of " Hallo".
  replace_char(F1ARG4, 2, 'U');
  replace_char(F1ARG4, 3, 'V');
  tst_report(con, char_code, 3, F1PNTR, F1ARG1, F1ARG2, F1ARG3, F1ARG4);
  return kResult;
}

std::int32_t RN1FUN(Console& con, CharCode char_code, std::int32_t F1ARG1, std::int32_t F1ARG2,
                    std::int32_t* F1ARG3, std::span<char> F1ARG4) {
  rn1_report(con, char_code, 1, F1ARG1, F1ARG2, F1ARG3, F1ARG4);
  F1ARG1 = 101;
  F1ARG2 = 202;
  *F1ARG3 = 303;
  store_padded(F1ARG4, " Changed 2  &z", kArgumentTextSize - 1);
  rn1_report(con, char_code, 2, F1ARG1, F1ARG2, F1ARG3, F1ARG4);
  return kResult;
}

}  // namespace melq
