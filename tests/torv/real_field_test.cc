// Differential test of the 40-digit real field: the digits and exponent of
// real_field(d, 'D') against the C library's snprintf("%.39e", d), which
// prints the same 40 significant digits, exact and rounded to nearest with
// ties to even. Random bit patterns (every exponent, subnormals included),
// every power of two, typed decimal numbers and the tie 2^-58. Built for
// every word size the build makes.
//
//   real_field_test [COUNT [SEED]]      (default: 200000 values, seed 20261229)
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "torv/engine/echo_fields.h"

namespace {

// The field as snprintf gives it: " +d.<39 digits>D+XX", the letter left
// out from exponent 100 up.
std::string expected_field(double d) {
  char text[64];
  std::snprintf(text, sizeof text, "%.39e", std::fabs(d));
  const std::string s(text);
  const std::size_t e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  char tail[8];
  if (exponent <= -100 || exponent >= 100) {
    std::snprintf(tail, sizeof tail, "%+04d", exponent);
  } else {
    std::snprintf(tail, sizeof tail, "D%+03d", exponent);
  }
  return std::string(" ") + (std::signbit(d) ? '-' : '+') + s.substr(0, e) + tail;
}

bool check(double d) {
  const std::string got(torv::real_field(d, 'D').view());
  const std::string want = expected_field(d);
  if (got == want) return true;
  std::fprintf(stderr, "%a: field \"%s\", snprintf \"%s\"\n", d, got.c_str(), want.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned long count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261229;
  std::mt19937_64 rng(seed);

  std::vector<double> values = {0.0,
                                -0.0,
                                0x1p-58,
                                5e-324,
                                1.7976931348623157e308,
                                98.6,
                                0.1,
                                0.49999999999999994,
                                1e100,
                                -1e-100,
                                9.999999999999999e22};
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  while (values.size() < 2200 + count / 2) {
    const double d = std::bit_cast<double>(rng());
    if (std::isfinite(d)) values.push_back(d);
  }
  while (values.size() < 2200 + count) {
    char text[64];
    std::snprintf(text, sizeof text, "%" PRIu64 "e%d", rng() % 100000000000000000u,
                  static_cast<int>(rng() % 80) - 50);
    values.push_back(std::strtod(text, nullptr));
  }

  unsigned long passed = 0, failed = 0;
  for (double d : values) (check(d) ? passed : failed) += 1;
  std::printf("%d-bit real field against snprintf, seed %" PRIu64 "\n",
              static_cast<int>(sizeof(void*) * 8), seed);
  std::printf("%lu passed, %lu failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
