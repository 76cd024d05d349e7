// The record format's core job: read one free-form number a line and make
// the 40-digit field of its 8-byte real. Times one pass over the same lines,
// made in memory from a fixed seed, for one of:
//   core_job program|charconv|strtod [typed|doubles] [LINES]
//   program   the program's own number read and real field
//   charconv  std::from_chars + std::to_chars(scientific, 39)
//   strtod    strtod + snprintf("%.39e")
// on one of two sets of lines (default typed, 1,000,000 lines):
//   typed     numbers as a user types them at a menu, and decimal reals of 1
//             to 17 digits with exponents from -30 to 30
//   doubles   random finite 8-byte reals of every exponent, written with 17
//             significant digits ("%.17g")
// and prints "seconds lines checksum"; the checksum (a sum over the digits
// made) keeps each loop's work from being optimised away and is the same
// for the three: they must give the same digits.
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "console/console.h"
#include "torv/engine/echo_fields.h"
#include "torv/engine/number_read.h"

namespace {

// Numbers as a user types them at a menu, and decimal reals of 1 to 17
// digits with exponents, in a form all three readers take.
std::string typed_lines(std::size_t count) {
  std::mt19937_64 rng(20261221);
  auto below = [&](std::uint64_t n) { return rng() % n; };
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (below(2) == 0) {
      text += std::to_string(below(100));
      if (below(4) == 0) text += "." + std::to_string(below(100));
    } else {
      if (below(4) == 0) text += '-';
      const std::uint64_t digits = 1 + below(17);
      for (std::uint64_t d = 0; d < digits; ++d) {
        if (d == 1) text += '.';
        text += static_cast<char>('0' + (d == 0 ? 1 + below(9) : below(10)));
      }
      text += 'e' + std::to_string(static_cast<int>(below(61)) - 30);
    }
    text += '\n';
  }
  return text;
}

// Random finite 8-byte reals, every bit pattern alike, with 17 significant
// digits: each one read back is the value written.
std::string double_lines(std::size_t count) {
  std::mt19937_64 rng(20261229);
  std::string text;
  for (std::size_t i = 0; i < count;) {
    const double d = std::bit_cast<double>(rng());
    if (!std::isfinite(d)) continue;
    char line[40];
    text.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "%.17g\n", d)));
    ++i;
  }
  return text;
}

// The sum of the digit characters of a field.
std::uint64_t digit_sum(std::string_view field) {
  std::uint64_t sum = 0;
  for (char c : field) {
    if (c >= '0' && c <= '9') sum += static_cast<std::uint64_t>(c - '0');
  }
  return sum;
}

std::uint64_t run_program(const std::string& lines, std::size_t count) {
  console::Console con("TORVMAIN", lines);
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<double> d = torv::read_number(con);
    sum += digit_sum(torv::real_field(*d, 'D').view());
  }
  return sum;
}

std::uint64_t run_charconv(const std::string& lines, std::size_t) {
  std::uint64_t sum = 0;
  const char* p = lines.data();
  const char* end = p + lines.size();
  char field[64];
  while (p < end) {
    double d = 0;
    p = std::from_chars(p, end, d).ptr + 1;  // past the line end
    const char* f =
        std::to_chars(field, field + sizeof field, d, std::chars_format::scientific, 39).ptr;
    sum += digit_sum({field, static_cast<std::size_t>(f - field)});
  }
  return sum;
}

std::uint64_t run_strtod(const std::string& lines, std::size_t) {
  std::uint64_t sum = 0;
  const char* p = lines.c_str();
  char field[64];
  while (*p != '\0') {
    char* next = nullptr;
    const double d = std::strtod(p, &next);
    p = next + 1;
    const int n = std::snprintf(field, sizeof field, "%.39e", d);
    sum += digit_sum({field, static_cast<std::size_t>(n)});
  }
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  const std::string_view set = argc > 2 ? argv[2] : "typed";
  const std::size_t count = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1000000;
  std::uint64_t (*run)(const std::string&, std::size_t) = nullptr;
  if (mode == "program") run = run_program;
  if (mode == "charconv") run = run_charconv;
  if (mode == "strtod") run = run_strtod;
  if (run == nullptr || (set != "typed" && set != "doubles")) {
    std::fputs("usage: core_job program|charconv|strtod [typed|doubles] [LINES]\n", stderr);
    return 2;
  }
  const std::string lines = set == "typed" ? typed_lines(count) : double_lines(count);
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t sum = run(lines, count);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%.6f %zu %llu\n", took.count(), count, static_cast<unsigned long long>(sum));
  return 0;
}
