// The call blocks of K1M99A's code-9 and code-10 tests: a thread-start
// call's argument list as fixed header lines, then the values of its
// integers and its texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "melq/routines/routines.h"

namespace melq {

// The integers of thread n in the large call blocks: THnNUM, THnDUM, ...
struct ThreadIntegers {
  std::int32_t NUM = 0, DUM = 0, AR1 = 0, AR2 = 0, AR3 = 0;
  std::int32_t FUN = 0, AR4 = 0, AR5 = 0, AR6 = 0;
};

// A text of the call blocks, in a buffer as large as a thread-entry
// routine's.
using CallText = std::array<char, kThreadTextSize>;

// Every integer and text the call blocks show, one variable of each name.
// Everything starts at zero, so a text that nobody sets is empty.
struct CallBlockData {
  ThreadIntegers& TH(int n) { return threads[static_cast<std::size_t>(n - 1)]; }
  const ThreadIntegers& TH(int n) const { return threads[static_cast<std::size_t>(n - 1)]; }
  // TH1NAM to TH9NAM, TH1DAT to TH9DAT.
  const CallText& NAM(int n) const { return names[static_cast<std::size_t>(n - 1)]; }
  const CallText& DAT(int n) const { return data[static_cast<std::size_t>(n - 1)]; }

  std::int32_t ERROR2 = 0;
  std::array<ThreadIntegers, 9> threads{};  // TH(1) to TH(9)
  std::int32_t TH0NUM = 0, TH0FND = 0;
  std::int32_t Q1CTRL = 0, Q2CTRL = 0, Q5STAT = 0, Q6STAT = 0, Q7STAT = 0, Q8STAT = 0;
  std::int32_t R1CTRL = 0, R2CTRL = 0, R5STAT = 0, R6STAT = 0, R7STAT = 0, R8STAT = 0;
  std::int32_t THRNUM = 0, THRDUM = 0, THRAR1 = 0, THRAR2 = 0, THRAR3 = 0;
  std::int32_t THRAR4 = 0, THRAR5 = 0, THRAR6 = 0, TMMPTR = 0;

  std::array<CallText, 9> names{};  // NAM(1) to NAM(9)
  std::array<CallText, 9> data{};   // DAT(1) to DAT(9)
  CallText THRNAM{}, THRDAT{}, NAMSTR{}, DATSTR{};
};

// The three large call blocks, 31 lines each: 11 header lines, nine number
// lines (row r a first integer and five integers of thread r), an empty
// line, nine text lines and an empty line.
enum class LargeBlock {
  kCPP_OP9THR,  // THnNUM, THnDUM, THnAR1 to THnAR3; the texts THnNAM
  kCPP_RN9THR,  // THnNUM, THnFUN, THnAR4 to THnAR6; the texts THnDAT
  kTST_RN9THR,  // as CPP_RN9THR under its own name
};
std::string large_call_block(LargeBlock block, const CallBlockData& data);

// The two small call blocks, 13 lines each: the layout of a thread-entry
// routine's argument block under the header lines of XXX_THRFUN or
// XXX_K1FUNC (`name`, ten characters).
std::string small_call_block(std::string_view name, const CallBlockData& data);

}  // namespace melq
