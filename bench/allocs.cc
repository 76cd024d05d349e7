// Counts the heap allocations of a whole run of one of the programs:
//   allocs torv|melq WALK
// runs the program on the walk file (standard output to /dev/null) and
// prints the number of allocations it made. Run on two walks of different
// length, the difference over the difference in reads is what one read
// costs in the steady state.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>

#include "melq/main/MELQMAIN.h"
#include "torv/main/TORVMAIN.h"

namespace {
unsigned long long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

int main(int argc, char** argv) {
  const std::string_view program = argc > 1 ? argv[1] : "";
  const int in = argc > 2 ? open(argv[2], O_RDONLY) : -1;
  const int out = open("/dev/null", O_WRONLY);
  if ((program != "torv" && program != "melq") || in < 0 || out < 0) {
    std::fputs("usage: allocs torv|melq WALK\n", stderr);
    return 2;
  }
  const unsigned long long before = allocations;
  {
    console::Console con(in, out, out, program);
    if (program == "torv") {
      torv::Torv torv_program(con);
      con.finish([&] {
        torv::TORVMAIN(torv_program, 300701);
        return 0;
      });
    } else {
      melq::Melq melq_program(con, 200701, 333333);
      con.finish([&] { return melq::MELQMAIN(melq_program); });
    }
  }
  std::printf("%llu\n", allocations - before);
  return 0;
}
