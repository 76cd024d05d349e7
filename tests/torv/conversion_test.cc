// Differential test of the record format's number read: random decimal texts
// in the program's own syntax, each read by the program and, rewritten in C
// syntax, converted by the C library's strtod; the two 8-byte reals must be
// the same bit for bit. Each text is read both where it lies whole in the
// input read so far and where it reaches past it. Built for every word size
// the build makes.
//
//   conversion_test [COUNT [SEED]]      (default: 100000 texts, seed 20261229)
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "console/console.h"
#include "torv/engine/number_read.h"

namespace {

struct Text {
  std::string program;  // as typed at a menu
  std::string c;        // the same number for strtod
};

std::uint64_t bits(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

// 1 to 25 digits with the point anywhere (or none); in three texts of four
// an exponent, mostly from 5 to 23 and sometimes anywhere from -330 to 330,
// in one of the exponent forms the program takes, in the fourth none, as a
// number is mostly typed ("98.6", "-3", ".5", "7."). Sometimes after a
// repeat factor, sometimes followed by a separator and more text.
Text random_text(std::mt19937_64& rng) {
  auto below = [&](std::uint64_t n) { return static_cast<int>(rng() % n); };
  Text t;
  if (below(8) == 0) t.program = std::to_string(1 + below(200)) + "*";
  const char* sign = below(4) == 0 ? "-" : below(8) == 0 ? "+" : "";
  t.program += sign;
  t.c = sign;
  const int digits = 1 + below(25);
  const int point = below(4) == 0 ? -1 : below(digits + 1);
  for (int i = 0; i < digits; ++i) {
    if (i == point) {
      t.program += '.';
      t.c += '.';
    }
    const char d = static_cast<char>('0' + (i == 0 && below(8) != 0 ? 1 + below(9) : below(10)));
    t.program += d;
    t.c += d;
  }
  if (point == digits) {
    t.program += '.';
    t.c += '.';
  }
  if (below(4) != 0) {
    const int exponent = below(5) == 0 ? below(661) - 330 : 5 + below(19);
    static constexpr const char* kLetters[] = {"E", "e", "D", "d", "Q", "q", ""};
    const char* letter = kLetters[below(7)];
    const bool plus = *letter == '\0' || below(2) == 0;
    t.program += letter;
    if (exponent < 0) {
      t.program += '-';
    } else if (plus) {
      t.program += '+';
    }
    t.program += std::to_string(exponent < 0 ? -exponent : exponent);
    t.c += 'e' + std::to_string(exponent);
  }
  static constexpr const char* kEnds[] = {"", "", "", " 5", ",7", "/x", ";", "\t1", "\r"};
  t.program += kEnds[below(9)];
  return t;
}

// Reads the text as one input line with the console handing out `chunk`
// bytes a read. Returns false, after a line on stderr, when the program's
// value is not the oracle's.
bool check(const Text& t, std::size_t chunk) {
  console::Console con("TORVMAIN", t.program + "\n", chunk);
  std::optional<double> read;
  try {
    read = torv::read_number(con);
  } catch (const console::Stop& stop) {
    std::fprintf(stderr, "%s: error stop: %s", t.program.c_str(), stop.message.c_str());
    return false;
  }
  const double expected = std::strtod(t.c.c_str(), nullptr);
  if (!read || bits(*read) != bits(expected)) {
    std::fprintf(stderr,
                 "%s (read %zu bytes at a time): read %a (%016" PRIx64 "), strtod %a (%016" PRIx64
                 ")\n",
                 t.program.c_str(), chunk, read ? *read : 0.0, read ? bits(*read) : 0, expected,
                 bits(expected));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned long count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261229;
  std::mt19937_64 rng(seed);

  // Numbers that a 32-bit conversion of the standard library gets one unit
  // in the last place wrong, then random ones.
  const Text fixed[] = {{"6.7763658886E23", "6.7763658886e23"},
                        {"-134437.2866E20", "-134437.2866e20"},
                        {"9204893883.91019e17", "9204893883.91019e17"},
                        {"-97062921.8544098D16", "-97062921.8544098e16"}};
  // Each text is read twice: whole in the input read so far, and in pieces
  // that end anywhere in it, so that a number also reaches past the bytes
  // read so far.
  unsigned long passed = 0, failed = 0;
  auto check_both = [&](const Text& t) {
    const bool whole = check(t, SIZE_MAX);
    const bool pieces = check(t, 1 + static_cast<std::size_t>(rng() % (t.program.size() + 1)));
    (whole && pieces ? passed : failed) += 1;
  };
  for (const Text& t : fixed) check_both(t);
  for (unsigned long i = 0; i < count; ++i) check_both(random_text(rng));

  std::printf("%d-bit read against strtod, seed %" PRIu64 "\n", static_cast<int>(sizeof(void*) * 8),
              seed);
  std::printf("%lu passed, %lu failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
