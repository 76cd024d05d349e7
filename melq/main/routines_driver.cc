// The routines driver of one MELQMAIN profile: runs one of the routines that
// no menu path reaches, with the profile's character code and word size.
//
//   melq-routines-<CMPTYP> ROUTINE [ARGUMENT...]
//
// It prints the profile, the call with its arguments, what the routine
// prints, what it returns and what it changed in the caller's variables.
// K1M99A runs its menus on standard input. See kUsage for the arguments.
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "melq/engine/reads.h"
#include "melq/engine/text_buffer.h"
#include "melq/main/MELQMAIN.h"
#include "melq/main/PREPARES.h"
#include "melq/modules/MELQM99A.h"
#include "melq/routines/argument_passing.h"
#include "melq/routines/routines.h"
#include "notation/arguments.h"

namespace {

using console::Console;

constexpr melq::CharCode kCharCode =
    CHAR_CODE_SIGNED ? melq::CharCode::kSigned : melq::CharCode::kUnsigned;

// The usage, after the line that says what was wrong.
constexpr std::string_view kUsage =
    " ROUTINE [ARGUMENT...]\n"
    "  TST_RN1FUN [F1PNTR F1ARG1 F1ARG2 F1ARG3 [F1ARG4]]   defaults 1 2 3 4 ABC\n"
    "  RN1FUN [F1ARG1 F1ARG2 F1ARG3 [F1ARG4]]              defaults 2 3 4 ABC\n"
    "  THRFUN|TH1FUN|TH2FUN|TH3FUN|TH4FUN [THRNUM ... TMMPTR [THRNAM THRDAT NAMSTR DATSTR]]\n"
    "                                                      defaults 13 times 0, A B C D\n"
    "  TST_RN9THR\n"
    "  STRTST|ST1FUN [TEXT]                                default ABC\n"
    "  I04ST4 [I04VA2 I04VA3 I04VA4 I04DA1 I04DA2 I04DA3 I04DA4]\n"
    "  IS4FUN [IVALU2 IVALU3 IVALU4 IDATA1 IDATA2 IDATA3 IDATA4]\n"
    "                                                      defaults 0 0 0 1 2 3 4\n"
    "  K1M99A [K1LANG]      runs its menus on standard input; K1LANG before the call, default 0\n"
    "Integers are decimal. A text holds up to 1023 bytes; \\xHH in it is the byte HH, \\\\ a\n"
    "backslash. Where the routine takes a pointer or a buffer, @k passes the variable of\n"
    "argument k instead, an earlier one of the same kind.\n";

using notation::ArgumentFrame;
using notation::Kind;
using notation::Parameter;
using notation::TextForm;

constexpr Parameter kTstRn1fun[] = {{"F1PNTR", Kind::kValue, "1"},
                                    {"F1ARG1", Kind::kValue, "2"},
                                    {"F1ARG2", Kind::kValue, "3"},
                                    {"F1ARG3", Kind::kPointer, "4"},
                                    {"F1ARG4", Kind::kBuffer, "ABC"}};

constexpr Parameter kRn1fun[] = {{"F1ARG1", Kind::kValue, "2"},
                                 {"F1ARG2", Kind::kValue, "3"},
                                 {"F1ARG3", Kind::kPointer, "4"},
                                 {"F1ARG4", Kind::kBuffer, "ABC"}};

constexpr Parameter kThreadEntry[] = {
    {"THRNUM", Kind::kValue, "0"},   {"THRDUM", Kind::kPointer, "0"},
    {"THRAR1", Kind::kPointer, "0"}, {"THRAR2", Kind::kPointer, "0"},
    {"THRAR3", Kind::kPointer, "0"}, {"Q1CTRL", Kind::kValue, "0"},
    {"TH0NUM", Kind::kValue, "0"},   {"TH0FND", Kind::kPointer, "0"},
    {"THRAR4", Kind::kPointer, "0"}, {"THRAR5", Kind::kPointer, "0"},
    {"THRAR6", Kind::kPointer, "0"}, {"R1CTRL", Kind::kValue, "0"},
    {"TMMPTR", Kind::kValue, "0"},   {"THRNAM", Kind::kBuffer, "A"},
    {"THRDAT", Kind::kBuffer, "B"},  {"NAMSTR", Kind::kText, "C"},
    {"DATSTR", Kind::kText, "D"}};

constexpr Parameter kText[] = {{"text", Kind::kText, "ABC"}};

constexpr Parameter kI04st4[] = {{"I04VA2", Kind::kPointer, "0"}, {"I04VA3", Kind::kPointer, "0"},
                                 {"I04VA4", Kind::kPointer, "0"}, {"I04DA1", Kind::kValue, "1"},
                                 {"I04DA2", Kind::kValue, "2"},   {"I04DA3", Kind::kValue, "3"},
                                 {"I04DA4", Kind::kValue, "4"}};

constexpr Parameter kIs4fun[] = {{"IVALU2", Kind::kPointer, "0"}, {"IVALU3", Kind::kPointer, "0"},
                                 {"IVALU4", Kind::kPointer, "0"}, {"IDATA1", Kind::kValue, "1"},
                                 {"IDATA2", Kind::kValue, "2"},   {"IDATA3", Kind::kValue, "3"},
                                 {"IDATA4", Kind::kValue, "4"}};

// The menu state block that K1M99A reads and changes.
constexpr Parameter kStateBlock[] = {{"K1MEN1", Kind::kState, "0"},
                                     {"K1MEN2", Kind::kState, "0"},
                                     {"K1MEN3", Kind::kState, "0"},
                                     {"K1MEN4", Kind::kState, "0"},
                                     {"K1LANG", Kind::kState, "0"}};

// The program's variables of the state block, in the order of kStateBlock.
std::array<std::int32_t*, 5> state_block(melq::Melq& p) {
  return {&p.K1MEN1, &p.K1MEN2, &p.K1MEN3, &p.K1MEN4, &p.K1LANG};
}

struct ThreadEntryName {
  std::string_view name;
  melq::ThreadEntry* routine;
};

constexpr ThreadEntryName kThreadEntries[] = {{"THRFUN", melq::THRFUN},
                                              {"TH1FUN", melq::TH1FUN},
                                              {"TH2FUN", melq::TH2FUN},
                                              {"TH3FUN", melq::TH3FUN},
                                              {"TH4FUN", melq::TH4FUN}};

// The first line of every run, once the arguments are known to be good.
void write_profile(Console& con) {
  con.write(" Profile: melqmain-" + std::to_string(CMPTYP) + ", " + std::to_string(WORD_BITS) +
            "-bit, character code " + (CHAR_CODE_SIGNED ? "signed" : "unsigned") + "\n");
}

void write_call(Console& con, std::string_view routine, const ArgumentFrame& frame) {
  write_profile(con);
  con.write(" Call: " + std::string(routine) + "(" + frame.arguments() + ")\n");
}

void write_result(Console& con, std::string_view routine, std::int32_t result) {
  con.write(" " + std::string(routine) + " returned " + std::to_string(result) + "\n");
}

// The state block starts with K1MEN1 to K1MEN4 at 0 and K1LANG as the
// command line gives it.
int run_k1m99a(Console& con, std::span<const std::string_view> args) {
  std::vector<std::string_view> given = {"0", "0", "0", "0"};
  given.insert(given.end(), args.begin(), args.end());
  ArgumentFrame state(kStateBlock, given, TextForm::kZeroEnded);
  melq::Melq program(con, CMPTYP, COMPVAL, kCharCode);
  const std::array<std::int32_t*, 5> variables = state_block(program);
  for (std::size_t i = 0; i < variables.size(); ++i) *variables[i] = state.integer(i);
  write_profile(con);
  con.write(" Call: K1M99A(DUMMY1 = 0, DUMMY2 = 0) with K1LANG = " +
            std::to_string(program.K1LANG) + "\n");
  const std::int32_t result = melq::K1M99A(program, 0, 0);
  con.write("\n");
  write_result(con, "K1M99A", result);
  for (std::size_t i = 0; i < variables.size(); ++i) state.integer(i) = *variables[i];
  con.write(state.changes());
  return 0;
}

int run(Console& con, std::string_view routine, std::span<const std::string_view> args) {
  if (routine == "K1M99A") return run_k1m99a(con, args);

  if (routine == "TST_RN1FUN") {
    ArgumentFrame f(kTstRn1fun, args, TextForm::kZeroEnded);
    write_call(con, routine, f);
    write_result(con, routine,
                 melq::TST_RN1FUN(con, kCharCode, f.integer(0), f.integer(1), f.integer(2),
                                  &f.integer(3), f.buffer(4)));
    con.write(f.changes());
    return 0;
  }
  if (routine == "RN1FUN") {
    ArgumentFrame f(kRn1fun, args, TextForm::kZeroEnded);
    write_call(con, routine, f);
    write_result(
        con, routine,
        melq::RN1FUN(con, kCharCode, f.integer(0), f.integer(1), &f.integer(2), f.buffer(3)));
    con.write(f.changes());
    return 0;
  }
  for (const ThreadEntryName& entry : kThreadEntries) {
    if (routine != entry.name) continue;
    ArgumentFrame f(kThreadEntry, args, TextForm::kZeroEnded);
    write_call(con, routine, f);
    write_result(con, routine,
                 entry.routine(con, f.integer(0), f.integer(1), f.integer(2), f.integer(3),
                               f.integer(4), f.integer(5), f.integer(6), f.integer(7), f.integer(8),
                               f.integer(9), f.integer(10), f.integer(11), f.integer(12),
                               f.buffer(13), f.buffer(14), f.buffer(15), f.buffer(16)));
    con.write(f.changes());
    return 0;
  }
  if (routine == "TST_RN9THR") {
    ArgumentFrame f({}, args, TextForm::kZeroEnded);
    write_call(con, routine, f);
    write_result(con, routine, melq::TST_RN9THR(con));
    return 0;
  }
  if (routine == "STRTST" || routine == "ST1FUN") {
    ArgumentFrame f(kText, args, TextForm::kZeroEnded);
    write_call(con, routine, f);
    const std::string_view text = melq::text_in(f.buffer(0));
    if (routine == "STRTST") {
      melq::STRTST(con, text);
    } else {
      melq::ST1FUN(con, text);
    }
    con.write(" " + std::string(routine) + " returns no value\n");
    return 0;
  }
  if (routine == "I04ST4" || routine == "IS4FUN") {
    const bool i04st4 = routine == "I04ST4";
    ArgumentFrame f(
        i04st4 ? std::span<const Parameter>(kI04st4) : std::span<const Parameter>(kIs4fun), args,
        TextForm::kZeroEnded);
    write_call(con, routine, f);
    const auto copy = i04st4 ? melq::I04ST4 : melq::IS4FUN;
    write_result(con, routine,
                 copy(f.integer(0), f.integer(1), f.integer(2), f.integer(3), f.integer(4),
                      f.integer(5), f.integer(6)));
    con.write(f.changes());
    return 0;
  }
  throw notation::BadArgument{routine.empty()
                                  ? "no routine named"
                                  : "unknown routine " + notation::quoted_argument(routine)};
}

}  // namespace

int main(int argc, char** argv) {
  Console con(0, 1, 2, ROUTINES_DRIVER);
  const std::string_view routine = argc > 1 ? argv[1] : "";
  const std::vector<std::string_view> args(argv + (argc > 1 ? 2 : argc), argv + argc);
  return con.finish([&] {
    try {
      return run(con, routine, args);
    } catch (const notation::BadArgument& failure) {
      throw console::Stop{con.message({failure.message, "\nusage: ", con.program(), kUsage})};
    }
  });
}
