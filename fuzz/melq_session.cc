// Fuzz target: a whole run of the stream-format program on the input, through
// the in-memory console. The output is followed read by read, each read being
// worked out from the input: every menu read's echo must show the number the
// input holds at that point, every closing dialog the word, and the run must
// end either after the last read of the level-1 dialog (status 0) or with a
// read stop at a menu read that finds no number, its prompt last. The output
// of the run on the input cut after half of the reads (before a menu read)
// must be the whole output up to that read's prompt.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "fuzz/check.h"
#include "fuzz/melq_expect.h"
#include "melq/engine/reads.h"
#include "melq/main/MELQMAIN.h"

namespace {

using fuzz::require;
using fuzz::melq::Base;
using fuzz::melq::Number;

constexpr std::string_view kStart =
    " Menu:  K1.MN.mn.mn.mn \n"
    "\n CMPTYP  = 200701        !"
    "\n CMPTYP  = 200701        !"
    "\n CMPTYP  = 200701     \n\n"
    " Menu:  K1.MN.mn.mn.mn \n"
    "\n MELQMAIN:  Hallo  Hallo  001 !"
    "\n MELQMAIN:  Hallo  Hallo  001 !\n"
    "\n COMPVAL = 333333     \n\n"
    "\n CMPILE  = 333333     \n\n"
    "\n K1MAIN:  Hallo  Hallo  001 !"
    "\n K1MAIN:  Hallo  Hallo  001 !\n";

constexpr std::string_view kMenuPrompt = " (00..99) = ";  // after " K1MENn"
constexpr std::string_view kWordPrompt = "\n Text Eingabe = ";
constexpr std::string_view kLastPrompt = "\n Nun  Beenden = ";

struct Run {
  std::string output;
  std::string errors;
  std::optional<std::string> stop;  // the read stop's message
  int status = -1;
};

Run run(std::string input) {
  console::Console con("MELQMAIN", std::move(input));
  melq::Melq program(con, 200701, 333333);
  Run r;
  try {
    r.status = melq::MELQMAIN(program);
  } catch (const console::Stop& stop) {
    r.stop = stop.message;
  }
  r.output = con.output();
  r.errors = con.errors();
  return r;
}

void require_text(std::string_view text) {
  for (char c : text) {
    require(c == '\n' || (c >= 0x20 && c < 0x7f), "the program's own texts are printable");
  }
}

// The base of the menu read whose prompt is at `at`: decimal in main's menu
// K1.00 and in the modules' settings menus, known by their return rows.
Base menu_base(std::string_view output, std::size_t at) {
  const std::size_t row = output.rfind("\n K1.", at);
  require(row != std::string_view::npos, "a screen comes before its prompt");
  const std::string_view code = output.substr(row + 2, 14);
  const bool decimal =
      code == "K1.00.99.xx.xx" || (code.substr(0, 7) == "K1.00.0" && code.substr(8) == ".00.99");
  return decimal ? Base::kDecimal : Base::kPrefix;
}

std::string padded(std::string_view word, std::size_t width) {
  std::string s(word);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

struct Read {
  bool menu;                 // a menu read (else one of the closing dialog)
  std::size_t prompt_end;    // where the output after the prompt begins
  std::size_t input_before;  // where the read begins in the input
};

// Follows the whole output read by read. Returns the reads made.
std::vector<Read> follow(std::string_view input, const Run& r) {
  const std::string_view out = r.output;
  std::vector<Read> reads;
  std::size_t at = kStart.size();
  std::size_t in = 0;
  char level = '1';  // of the last menu prompt
  // The next place of each prompt, searched again only once passed.
  std::size_t menu = 0, word = 0, last = 0;
  auto find = [&](std::size_t& place, std::string_view prompt) {
    if (place < at) place = out.find(prompt, at);
  };
  for (;;) {
    find(menu, kMenuPrompt);
    find(word, kWordPrompt);
    find(last, kLastPrompt);
    const std::size_t next = std::min({menu, word, last});
    require(next != std::string_view::npos, "the output ends at a read");
    require_text(out.substr(at, next - at));

    if (next == word) {
      const fuzz::melq::Word w = fuzz::melq::expect_word(input, in);
      const std::size_t end = word + kWordPrompt.size();
      reads.push_back({false, end, in});
      const std::string echo =
          "\n Text Ausgabe = [" + padded(w.word.substr(0, melq::kWordBufferSize - 1), 70) + "]\n";
      require(out.substr(end, echo.size()) == echo, "the dialog echoes the word");
      at = end + echo.size();
      in = w.next;
      continue;
    }
    if (next == last) {
      const std::size_t end = last + kLastPrompt.size();
      reads.push_back({false, end, in});
      const Base base = level == '1' ? Base::kPrefix : Base::kDecimal;
      in = fuzz::melq::expect_number(input, in, base).next;
      at = end;
      if (level == '1') {
        require(end == out.size() && r.status == 0 && !r.stop,
                "the level-1 dialog ends the program with status 0");
        return reads;
      }
      continue;
    }

    require(menu >= 7 && out.substr(menu - 7, 6) == " K1MEN", "a menu prompt");
    level = out[menu - 1];
    const std::size_t end = menu + kMenuPrompt.size();
    reads.push_back({true, end, in});
    const Number n = fuzz::melq::expect_number(input, in, menu_base(out, menu));
    if (n.kind != Number::Kind::kNumber) {
      require(end == out.size() && r.stop.has_value(), "a menu read without a number stops");
      if (n.kind == Number::Kind::kEnd) {
        require(*r.stop == fuzz::melq::kEndedMessage, "the input ended");
      } else {
        fuzz::melq::check_not_a_number_message(*r.stop, input, n);
      }
      return reads;
    }
    const std::string label =
        level == '4' ? "\n K1MEN4 (Inputs) = [ " : std::string("\n K1MEN") + level + " (Inputs) = ";
    require(out.substr(end, label.size()) == label, "the echo line follows the read");
    const std::string value(out.substr(end + label.size(), 11));
    require(std::strtol(value.c_str(), nullptr, 10) == n.value, "the echo shows the number read");
    at = end + label.size();
    in = n.next;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Run whole = run(std::string(input));
  require(whole.errors.empty(), "the program itself writes nothing on standard error");
  require(whole.output.compare(0, kStart.size(), kStart) == 0, "the start-up lines come first");
  const std::vector<Read> reads = follow(input, whole);

  // Cut the input where a menu read in the middle begins.
  std::size_t cut = reads.size() / 2;
  while (cut < reads.size() && !reads[cut].menu) ++cut;
  if (cut == 0 || cut == reads.size()) return 0;
  const Run half = run(std::string(input.substr(0, reads[cut].input_before)));
  require(half.stop == fuzz::melq::kEndedMessage, "the shorter input ends at the menu read");
  require(half.output == std::string_view(whole.output).substr(0, reads[cut].prompt_end),
          "the shorter input gives the output up to that read");
  return 0;
}
