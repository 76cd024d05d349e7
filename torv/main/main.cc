// A TORVMAIN deliverable: the program of its build profile.
#include "console/console.h"
#include "torv/engine/program.h"
#include "torv/main/PREPARES.h"
#include "torv/main/TORVMAIN.h"

int main() {
  console::Console con(0, 1, 2, "TORVMAIN");
  torv::Torv program(con);
  // The run ends only at the error stop.
  return con.finish([&]() -> int { torv::TORVMAIN(program, CMPTYP); });
}
