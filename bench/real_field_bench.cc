// The 40-digit real field of TORVMAIN's echo against snprintf("%.39e"), which
// gives the same 40 significant digits (checked before the benchmarks run).
// Values: 8-byte reals spread over the whole exponent range, the 4-byte reals
// the S04RES field shows, and the short decimal numbers a user types.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "torv/engine/echo_fields.h"

namespace {

std::vector<double> wide_values() {
  std::mt19937_64 random(12345);
  std::vector<double> values;
  while (values.size() < 4096) {
    double d = std::bit_cast<double>(random());
    if (d == d && d - d == 0) values.push_back(d);  // finite
  }
  return values;
}

std::vector<double> single_values() {
  std::mt19937 random(12345);
  std::vector<double> values;
  while (values.size() < 4096) {
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (f == f && f - f == 0) values.push_back(f);
  }
  return values;
}

std::vector<double> typed_values() {
  std::vector<double> values;
  for (int i = 0; i < 4096; ++i) values.push_back((i % 200) / 10.0 - 5.0);
  return values;
}

const std::vector<double>& values(int set) {
  static const std::vector<double> sets[] = {wide_values(), single_values(), typed_values()};
  return sets[set];
}

const char* const kSetNames[] = {"wide", "single", "typed"};

void BM_RealField(benchmark::State& state) {
  const std::vector<double>& v = values(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    const torv::Field field = torv::real_field(v[i++ % v.size()], 'D');
    benchmark::DoNotOptimize(field.text);
  }
  state.SetLabel(kSetNames[state.range(0)]);
}

void BM_Snprintf(benchmark::State& state) {
  const std::vector<double>& v = values(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  char text[64];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "%.39e", v[i++ % v.size()]);
    benchmark::DoNotOptimize(text);
  }
  state.SetLabel(kSetNames[state.range(0)]);
}

BENCHMARK(BM_RealField)->DenseRange(0, 2);
BENCHMARK(BM_Snprintf)->DenseRange(0, 2);

// Both give the same digits: the field's 41 characters after its sign are
// snprintf's mantissa (its exponent is written differently).
void check_same_digits() {
  for (int set = 0; set < 3; ++set) {
    for (double d : values(set)) {
      char text[64];
      std::snprintf(text, sizeof text, "%.39e", d < 0 ? -d : d);
      const std::string field(torv::real_field(d, 'D').view());
      if (std::memcmp(field.data() + 2, text, 41) != 0) {
        std::fprintf(stderr, "digits differ for %a: %s against %s\n", d, field.c_str(), text);
        std::exit(1);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  check_same_digits();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
