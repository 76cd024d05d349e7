// A TORVMAIN deliverable: the program of its build profile.
#include "PREPARES.h"
#include "TORVMAIN.h"
#include "error_stop.h"

int main() {
  console::Console con(0, 1, 2);
  torv::Torv program(con, CMPTYP);
  try {
    program.run();
  } catch (const torv::ErrorStop& stop) {
    con.error(stop.message);
    return torv::kErrorStopStatus;
  }
}
