// A MELQMAIN deliverable: the program of its build profile.
#include "MELQMAIN.h"
#include "PREPARES.h"
#include "reads.h"

int main() {
  console::Console con(0, 1, 2);
  melq::Melq program(con, CMPTYP, COMPVAL,
                     CHAR_CODE_SIGNED ? melq::CharCode::kSigned : melq::CharCode::kUnsigned);
  try {
    return program.run();
  } catch (const melq::ReadStop& stop) {
    con.error(stop.message);
    return melq::kReadStopStatus;
  }
}
