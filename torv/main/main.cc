// A TORVMAIN deliverable: the program of its build profile.
#include "PREPARES.h"
#include "TORVMAIN.h"
#include "error_stop.h"

int main() {
  console::Console con(0, 1, 2, "TORVMAIN");
  torv::Torv program(con, CMPTYP);
  return con.finish([&] {
    program.run();  // ends only at the error stop
    return torv::kErrorStopStatus;
  });
}
