// A MELQMAIN deliverable: the program of its build profile.
#include "console/console.h"
#include "melq/engine/profile.h"
#include "melq/engine/program.h"
#include "melq/main/MELQMAIN.h"
#include "melq/main/PREPARES.h"

int main() {
  console::Console con(0, 1, 2, "MELQMAIN");
  melq::Melq program(con, CMPTYP, COMPVAL,
                     CHAR_CODE_SIGNED ? melq::CharCode::kSigned : melq::CharCode::kUnsigned);
  return con.finish([&] { return melq::MELQMAIN(program); });
}
