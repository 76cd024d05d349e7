// Runs one of the routines that no menu of TORVMAIN reaches:
//
//   torv-routines IS4    [IVALU2 IVALU3 IVALU4 IDATA1 IDATA2 IDATA3 IDATA4]
//   torv-routines I04ST4 [I04VA2 I04VA3 I04VA4 I04DA1 I04DA2 I04DA3 I04DA4]
//   torv-routines THRFUN [THRNUM ... TMMPTR [THRNAM THRDAT NAMSTR DATSTR]]
//
// Arguments left out take the fallbacks below. An argument "@k" passes the
// same variable as argument k (an earlier one of the same kind), to show what
// the routine does when one variable stands in two places. In a text "\xHH"
// is the byte HH and "\\" a backslash.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "notation/arguments.h"
#include "torv/routines/routines.h"

namespace {

using notation::ArgumentFrame;
using notation::Kind;
using notation::Parameter;

constexpr std::string_view kUsage =
    "usage: torv-routines IS4|I04ST4 [7 integers]\n"
    "       torv-routines THRFUN [13 integers [4 texts]]\n"
    "an argument @k passes the same variable as argument k (an earlier one of its kind);\n"
    "in a text \\xHH is the byte HH and \\\\ a backslash\n";

constexpr Parameter kIs4[] = {
    {"IVALU2", Kind::kPointer, "0"},  {"IVALU3", Kind::kPointer, "0"},
    {"IVALU4", Kind::kPointer, "0"},  {"IDATA1", Kind::kPointer, "11"},
    {"IDATA2", Kind::kPointer, "22"}, {"IDATA3", Kind::kPointer, "33"},
    {"IDATA4", Kind::kPointer, "44"},
};

constexpr Parameter kI04st4[] = {
    {"I04VA2", Kind::kPointer, "0"},  {"I04VA3", Kind::kPointer, "0"},
    {"I04VA4", Kind::kPointer, "0"},  {"I04DA1", Kind::kPointer, "11"},
    {"I04DA2", Kind::kPointer, "22"}, {"I04DA3", Kind::kPointer, "33"},
    {"I04DA4", Kind::kPointer, "44"},
};

constexpr Parameter kThrfun[] = {
    {"THRNUM", Kind::kPointer, "1"},  {"THRDUM", Kind::kPointer, "2"},
    {"THRAR1", Kind::kPointer, "3"},  {"THRAR2", Kind::kPointer, "4"},
    {"THRAR3", Kind::kPointer, "5"},  {"Q1CTRL", Kind::kPointer, "6"},
    {"TH0NUM", Kind::kPointer, "7"},  {"TH0FND", Kind::kPointer, "8"},
    {"THRAR4", Kind::kPointer, "9"},  {"THRAR5", Kind::kPointer, "10"},
    {"THRAR6", Kind::kPointer, "11"}, {"R1CTRL", Kind::kPointer, "12"},
    {"TMMPTR", Kind::kPointer, "13"}, {"THRNAM", Kind::kBuffer, ""},
    {"THRDAT", Kind::kBuffer, ""},    {"NAMSTR", Kind::kBuffer, ""},
    {"DATSTR", Kind::kBuffer, ""},
};

void show(console::Console& con, std::span<const Parameter> parameters, ArgumentFrame& frame) {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    con.write(" " + std::string(parameters[i].name) + " = " + std::to_string(frame.integer(i)) +
              "\n");
  }
}

void value_copy(console::Console& con, std::string_view routine,
                std::span<const std::string_view> args) {
  const bool is4 = routine == "IS4";
  const std::span<const Parameter> parameters = is4 ? std::span(kIs4) : std::span(kI04st4);
  ArgumentFrame frame(parameters, args, notation::TextForm::kBlankFilled);
  auto v = [&](std::size_t i) -> std::int32_t& { return frame.integer(i); };
  show(con, parameters, frame);
  const std::int32_t result = is4 ? torv::IS4(v(0), v(1), v(2), v(3), v(4), v(5), v(6))
                                  : torv::I04ST4(v(0), v(1), v(2), v(3), v(4), v(5), v(6));
  con.write(" " + std::string(routine) + " returned " + std::to_string(result) + "\n");
  show(con, parameters, frame);
}

void thread_entry(console::Console& con, std::span<const std::string_view> args) {
  ArgumentFrame frame(kThrfun, args, notation::TextForm::kBlankFilled);
  auto v = [&](std::size_t i) -> std::int32_t& { return frame.integer(i); };
  auto t = [&](std::size_t i) -> torv::Text1024& { return frame.buffer(i); };
  const std::int32_t result =
      torv::THRFUN(con, v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11),
                   v(12), t(13), t(14), t(15), t(16));
  con.write(" THRFUN returned " + std::to_string(result) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  console::Console con(0, 1, 2, "torv-routines");
  const std::vector<std::string_view> args(argv + std::min(argc, 2), argv + argc);
  const std::string_view routine = argc > 1 ? argv[1] : "";
  return con.finish([&] {
    try {
      if (routine == "IS4" || routine == "I04ST4") {
        value_copy(con, routine, args);
      } else if (routine == "THRFUN") {
        thread_entry(con, args);
      } else {
        throw notation::BadArgument{routine.empty()
                                        ? "no routine named"
                                        : "unknown routine " + notation::quoted_argument(routine)};
      }
    } catch (const notation::BadArgument& bad) {
      // A bad command line: the message and the usage, status 2.
      throw console::Stop{con.message({bad.message, "\n", kUsage})};
    }
    return 0;
  });
}
