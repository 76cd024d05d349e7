// Writes a long scripted walk for one of the two programs to standard output:
//   walkgen torv|melq STEPS [LONG_LINE_BYTES]
// The walk repeats a round through every menu kind (top, settings, sub-menu,
// leaf choice, unknown code, return entry, pause read or closing dialog, the
// module functions) in English, German and French in turn, until it has
// STEPS reads (menu steps, pause reads and dialog reads). Each code is written
// in a different form in turn, so that every echo form and number syntax is
// read: for TORVMAIN repeat factors, null items, exponents with E, D and Q,
// fractions rounded to the code, trailing text, carriage returns and blank
// lines; for MELQMAIN octal, hexadecimal, signs, leading zeros and several
// items typed on one line. The TORVMAIN walk ends with the input (its error
// stop); the MELQMAIN walk with the closing dialog of its level-1 menu.
// LONG_LINE_BYTES, when given, makes one line that long: trailing text that
// TORVMAIN drops unread, a closing-dialog word for MELQMAIN. The number of
// reads in the walk goes to standard error.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

class Walk {
 public:
  Walk(std::uint64_t steps, std::uint64_t long_line) : steps_(steps), long_line_(long_line) {}

  bool done() const { return count_ >= steps_; }
  std::uint64_t count() const { return count_; }

  // Ends the current line of the input.
  void end_line() {
    if (line_open_) put("\n");
    line_open_ = false;
    items_on_line_ = 0;
  }

 protected:
  // One read's item; `line_break` ends the line after it.
  void item(std::string_view text, bool line_break) {
    if (line_open_) put(items_on_line_ % 2 == 0 ? " " : "\t ");
    put(text);
    line_open_ = true;
    ++items_on_line_;
    ++count_;
    if (line_break) end_line();
  }

  // The extra length of the long line, the first time it is asked for.
  std::uint64_t take_long_line() {
    std::uint64_t n = long_line_;
    long_line_ = 0;
    return n;
  }

  void put(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

  void put_repeated(char c, std::uint64_t n) {
    char block[4096];
    std::memset(block, c, sizeof block);
    for (; n > 0; n -= n < sizeof block ? n : sizeof block) {
      std::fwrite(block, 1, n < sizeof block ? n : sizeof block, stdout);
    }
  }

  std::uint64_t form_ = 0;  // which form the next item takes

 private:
  std::uint64_t steps_;
  std::uint64_t long_line_;
  std::uint64_t count_ = 0;
  bool line_open_ = false;
  int items_on_line_ = 0;
};

// TORVMAIN reads one item per line and drops the rest of the line.
class TorvWalk : public Walk {
 public:
  using Walk::Walk;

  void round(int language) {
    code(0);  // level 1: menu K1.00
    code(10 + language);
    for (int n = 0; n <= 9; ++n) {
      code(n);  // K1.00: module K1M0nA
      module(language, true);
    }
    code(99);  // back to level 1
    for (int n = 1; n <= 9; ++n) {
      code(n);
      code((n * 3) % 10);  // a leaf choice of K1.0n
      repeat();            // the same choice again as a null item
      if (n == 9) {
        code(9);  // K1M99A
        module(language, false);
      }
      code(42);  // a code the menu does not list
      code(99);
    }
    code(99);  // level 1: the return entry and its pause read
    pause();
  }

 private:
  // A module's level-3 menu and its level-4 menus; K1M0nA ends with a pause
  // read, K1M99A without.
  void module(int language, bool pause_at_end) {
    code(0);  // the settings menu
    code(7);
    code(10 + language);
    code(99);
    for (int m = 1; m <= 9; ++m) {
      code(m);
      code((m * 7) % 10);
      repeat();
      code(99);
    }
    code(99);
    if (pause_at_end) pause();
  }

  // The code in one of many forms that all round to it.
  void code(int c) {
    const std::string d = std::to_string(c);
    const std::string below = c == 0 ? "-0.4" : std::to_string(c - 1) + ".6";
    std::string text;
    switch (form_++ % 16) {
      case 0: text = d; break;
      case 1: text = d + ".0"; break;
      case 2: text = d + ".4"; break;
      case 3: text = below; break;
      case 4: text = d + "E0"; break;
      case 5: text = d + "d+0"; break;
      case 6: text = d + "Q-0"; break;
      case 7: text = "+" + d; break;
      case 8: text = "2*" + d; break;
      case 9: text = "   " + d + "   and the rest of the line"; break;
      case 10: text = d + ",5"; break;
      case 11: text = d + "\r"; break;
      case 12: text = "\n\t\n" + d; break;
      case 13: text = d + "0e-1"; break;
      case 14: text = d + "-0"; break;
      case 15: text = "0." + std::string(c < 10 ? "0" : "") + d + "E2"; break;
    }
    item(text, false);
    if (std::uint64_t extra = take_long_line()) {
      put(" ");
      put_repeated('x', extra);
    }
    end_line();
  }

  // A null item: the unit's last number again.
  void repeat() { item(form_++ % 2 == 0 ? "," : " ;", true); }

  void pause() {
    static constexpr const char* kForms[] = {"7", "+7", "2*7", ",", "-2147483648"};
    item(kForms[form_++ % 5], true);
  }
};

// MELQMAIN reads items from one stream: several may share a line.
class MelqWalk : public Walk {
 public:
  using Walk::Walk;

  void round(int language) {
    code(0);  // level 1: menu K1.00
    decimal(10 + language);
    for (int n = 0; n <= 9; ++n) {
      decimal(n);  // K1.00: module K1M0nA
      code(0);     // its settings menu
      decimal(5);
      decimal(10 + language);
      decimal(99);
      for (int m = 1; m <= 9; ++m) {
        code(m);
        code((m * 7) % 10);
        code(99);
      }
      code(99);  // the module's closing dialog
      word();
      decimal(n);
    }
    decimal(99);
    for (int n = 1; n <= 9; ++n) {
      code(n);
      code((n * 3) % 11);
      code(42);
      code(99);
    }
  }

  // The closing dialog of the level-1 menu: the end of the program.
  void finish() {
    code(99);
    word();
    code(0);
    end_line();
  }

 private:
  // A code of a prefix-read menu, in decimal, octal or hexadecimal.
  void code(int c) {
    char text[32];
    switch (form_++ % 6) {
      case 0: std::snprintf(text, sizeof text, "%d", c); break;
      case 1: std::snprintf(text, sizeof text, "+%d", c); break;
      case 2: std::snprintf(text, sizeof text, "0%o", c); break;
      case 3: std::snprintf(text, sizeof text, "0x%x", c); break;
      case 4: std::snprintf(text, sizeof text, "0X%X", c); break;
      case 5: std::snprintf(text, sizeof text, c == 0 ? "-0" : "%d", c); break;
    }
    item(text, break_after());
  }

  // A code of a decimal-read menu, leading zeros included.
  void decimal(int c) {
    char text[32];
    switch (form_++ % 3) {
      case 0: std::snprintf(text, sizeof text, "%d", c); break;
      case 1: std::snprintf(text, sizeof text, "+%d", c); break;
      case 2: std::snprintf(text, sizeof text, "00%d", c); break;
    }
    item(text, break_after());
  }

  void word() {
    if (std::uint64_t extra = take_long_line()) {
      end_line();
      put_repeated('w', extra);
      item("", true);
      return;
    }
    static constexpr const char* kWords[] = {"abc", "Wort", "x", "a_rather_longer_word-123"};
    item(kWords[form_++ % 4], break_after());
  }

  // One to four items on a line, in turn.
  bool break_after() {
    if (++on_line_ < per_line_) return false;
    on_line_ = 0;
    per_line_ = per_line_ % 4 + 1;
    return true;
  }

  int on_line_ = 0;
  int per_line_ = 1;
};

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: walkgen torv|melq STEPS [LONG_LINE_BYTES]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) usage();
  const std::string_view program = argv[1];
  char* end = nullptr;
  const std::uint64_t steps = std::strtoull(argv[2], &end, 10);
  if (*end != '\0') usage();
  const std::uint64_t long_line = argc == 4 ? std::strtoull(argv[3], &end, 10) : 0;
  if (argc == 4 && *end != '\0') usage();

  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  std::uint64_t reads = 0;
  if (program == "torv") {
    TorvWalk walk(steps, long_line);
    for (int language = 0; !walk.done(); language = (language + 1) % 3) walk.round(language);
    reads = walk.count();
  } else if (program == "melq") {
    MelqWalk walk(steps, long_line);
    for (int language = 0; !walk.done(); language = (language + 1) % 3) walk.round(language);
    walk.finish();
    reads = walk.count();
  } else {
    usage();
  }
  std::fprintf(stderr, "%llu\n", static_cast<unsigned long long>(reads));
  return std::fflush(stdout) == 0 ? 0 : 1;
}
