// A MELQMAIN deliverable: the program of its build profile.
#include "MELQMAIN.h"
#include "PREPARES.h"

int main() {
  console::Console con(0, 1, 2, "MELQMAIN");
  melq::Melq program(con, CMPTYP, COMPVAL,
                     CHAR_CODE_SIGNED ? melq::CharCode::kSigned : melq::CharCode::kUnsigned);
  return con.finish([&] { return program.run(); });
}
