/*
 * Composes the printed picture of a call and its arguments from the values in a CallBlockData.
 * large_call_block writes a header, nine number rows and nine text lines itself, while
 * small_call_block hands its fields to argument_block for the layout. The call in the header is
 * mere text that nothing here executes. Both functions read the data as it stands, so it has to be
 * filled before they run.
 */
#include "melq/routines/call_blocks.h"

#include "melq/engine/text_buffer.h"
#include "melq/routines/argument_block.h"

namespace melq {

namespace {

// The first nine lines name the values of the nine number rows in the same order, and the last two
// name the texts. A change of order here needs the same change in large_call_block.
constexpr std::array<std::string_view, 11> kOp9thrHeader = {
    " ERROR2 = CPP_OP9THR( TH1NUM,&TH1DUM,&TH1AR1,&TH1AR2,&TH1AR3,   !",
    "              Q1CTRL, TH2NUM,&TH2DUM,&TH2AR1,&TH2AR2,&TH2AR3,   !",
    "              Q2CTRL, TH3NUM,&TH3DUM,&TH3AR1,&TH3AR2,&TH3AR3,   !",
    "              TH0NUM, TH4NUM,&TH4DUM,&TH4AR1,&TH4AR2,&TH4AR3,   !",
    "             &TH0FND, TH5NUM,&TH5DUM,&TH5AR1,&TH5AR2,&TH5AR3,   !",
    "             &Q5STAT, TH6NUM,&TH6DUM,&TH6AR1,&TH6AR2,&TH6AR3,   !",
    "             &Q6STAT, TH7NUM,&TH7DUM,&TH7AR1,&TH7AR2,&TH7AR3,   !",
    "             &Q7STAT, TH8NUM,&TH8DUM,&TH8AR1,&TH8AR2,&TH8AR3,   !",
    "             &Q8STAT, TH9NUM,&TH9DUM,&TH9AR1,&TH9AR2,&TH9AR3,   !",
    "                     *TH1NAM,*TH2NAM,*TH3NAM,*TH4NAM,*TH5NAM,   !",
    "                     *TH6NAM,*TH7NAM,*TH8NAM,*TH9NAM) ;         !",
};

// Lines 2 to 11 of CPP_RN9THR and TST_RN9THR; their first lines differ.
constexpr std::array<std::string_view, 10> kRn9thrHeaderRest = {
    "              R1CTRL, TH2NUM,&TH2FUN,&TH2AR4,&TH2AR5,&TH2AR6,       //",
    "              R2CTRL, TH3NUM,&TH3FUN,&TH3AR4,&TH3AR5,&TH3AR6,       //",
    "              TH0NUM, TH4NUM,&TH4FUN,&TH4AR4,&TH4AR5,&TH4AR6,       //",
    "             &TH0FND, TH5NUM,&TH5FUN,&TH5AR4,&TH5AR5,&TH5AR6,       //",
    "             &R5STAT, TH6NUM,&TH6FUN,&TH6AR4,&TH6AR5,&TH6AR6,       //",
    "             &R6STAT, TH7NUM,&TH7FUN,&TH7AR4,&TH7AR5,&TH7AR6,       //",
    "             &R7STAT, TH8NUM,&TH8FUN,&TH8AR4,&TH8AR5,&TH8AR6,       //",
    "             &R8STAT, TH9NUM,&TH9FUN,&TH9AR4,&TH9AR5,&TH9AR6,       //",
    "                     *TH1DAT,*TH2DAT,*TH3DAT,*TH4DAT,*TH5DAT,       //",
    "                     *TH6DAT,*TH7DAT,*TH8DAT,*TH9DAT) ;             //",
};

// Any block other than the two compared here gets the TST_RN9THR first line. Both names have ten
// characters, which keeps that line aligned with the shared rest.
std::string header_of(LargeBlock block) {
  std::string text;
  if (block == LargeBlock::kCPP_OP9THR) {
    for (std::string_view line : kOp9thrHeader) text += std::string(line) + "\n";
    return text;
  }
  text = block == LargeBlock::kCPP_RN9THR
             ? " ERROR2 = CPP_RN9THR( TH1NUM,&TH1FUN,&TH1AR4,&TH1AR5,&TH1AR6,       //\n"
             : " ERROR2 = TST_RN9THR( TH1NUM,&TH1FUN,&TH1AR4,&TH1AR5,&TH1AR6,       //\n";
  for (std::string_view line : kRn9thrHeaderRest) text += std::string(line) + "\n";
  return text;
}

}  // namespace

std::string large_call_block(LargeBlock block, const CallBlockData& v) {
  // This one flag picks the whole family of values: Q fields, DUM, AR1 to AR3 and NAM, or R
  // fields, FUN, AR4 to AR6 and DAT. ERROR2, TH0NUM, TH0FND and each NUM belong to both families,
  // so a fill for one block replaces what the other would show.
  const bool op = block == LargeBlock::kCPP_OP9THR;
  // The leading number of each row, in the order of the header's first column. Row 6, for example,
  // takes first[5], which is Q5STAT or R5STAT, and sets it before the five numbers of TH(6).
  const std::array<std::int32_t, 9> first = {
      v.ERROR2,
      op ? v.Q1CTRL : v.R1CTRL,
      op ? v.Q2CTRL : v.R2CTRL,
      v.TH0NUM,
      v.TH0FND,
      op ? v.Q5STAT : v.R5STAT,
      op ? v.Q6STAT : v.R6STAT,
      op ? v.Q7STAT : v.R7STAT,
      op ? v.Q8STAT : v.R8STAT,
  };

  std::string text = header_of(block);
  for (int r = 1; r <= 9; ++r) {
    const ThreadIntegers& t = v.TH(r);
    const std::array<std::int32_t, 5> five = op ? std::array{t.NUM, t.DUM, t.AR1, t.AR2, t.AR3}
                                                : std::array{t.NUM, t.FUN, t.AR4, t.AR5, t.AR6};
    const std::int32_t row_first = first[static_cast<std::size_t>(r - 1)];
    // Row 1 leads with ERROR2 in the narrower field without a comma, hence its own function; the
    // five numbers still start in the same column as in rows 2 to 9.
    text += r == 1 ? first_number_line(row_first, five) : number_line(row_first, five);
  }
  text += "\n";
  for (int n = 1; n <= 9; ++n) {
    // One character is enough because n stays within 1 to 9. For n = 3 the name becomes TH3NAM or
    // TH3DAT and the tag "T3N " or "T3D ", with the extra blank.
    const char digit = static_cast<char>('0' + n);
    // Every third text line ends in one more blank.
    const std::string end = n % 3 == 0 ? " " : "";
    if (op) {
      text += text_line(std::string("TH") + digit + "NAM", text_in(v.NAM(n)),
                        std::string("T") + digit + "N" + end);
    } else {
      text += text_line(std::string("TH") + digit + "DAT", text_in(v.DAT(n)),
                        std::string("T") + digit + "D" + end);
    }
  }
  text += "\n";
  return text;
}

std::string small_call_block(std::string_view name, const CallBlockData& v) {
  // The header array holds views, so this string must live until argument_block has copied it into
  // its result. A name of other than ten characters shifts the rest of this line against the two
  // below.
  const std::string first =
      " ERROR2 = " + std::string(name) + "( THRNUM,&THRDUM,&THRAR1,&THRAR2,&THRAR3,       //";
  // The designated initializers have to follow the declaration order of ArgumentValues, or this
  // does not compile. The four texts are views into the buffers of v, used up before the call
  // returns.
  return argument_block(
      {first, "              Q1CTRL, TH0NUM,&TH0FND,&THRAR4,&THRAR5,&THRAR6,       //",
       "      Y       R1CTRL, TMMPTR,*THRNAM,*THRDAT,*NAMSTR,*DATSTR);      //"},
      {.ERROR2 = v.ERROR2,
       .THRNUM = v.THRNUM,
       .THRDUM = v.THRDUM,
       .THRAR1 = v.THRAR1,
       .THRAR2 = v.THRAR2,
       .THRAR3 = v.THRAR3,
       .Q1CTRL = v.Q1CTRL,
       .TH0NUM = v.TH0NUM,
       .TH0FND = v.TH0FND,
       .THRAR4 = v.THRAR4,
       .THRAR5 = v.THRAR5,
       .THRAR6 = v.THRAR6,
       .R1CTRL = v.R1CTRL,
       .TMMPTR = v.TMMPTR,
       .THRNAM = text_in(v.THRNAM),
       .THRDAT = text_in(v.THRDAT),
       .NAMSTR = text_in(v.NAMSTR),
       .DATSTR = text_in(v.DATSTR)});
}

}  // namespace melq
