/*
 * Prints a menu's heading and runs its prompt, from screen to number read to echo; the pause read
 * fills I04RES alone. The values belong to the caller and last between calls, so a null item has a
 * number to fall back on.
 */
#include "torv/engine/menu_step.h"

#include "torv/engine/echo_fields.h"
#include "torv/engine/number_read.h"

namespace torv {

void header_line(console::Console& con, const notation::MenuCode& code, Trailing trailing) {
  con.write("\n\n Menu: ");
  con.write(code.text());
  con.write(trailing == Trailing::kBlank ? " \n" : "\n");
}

std::int32_t menu_step(console::Console& con, const std::string& screen, WorkingValues& values,
                       std::int32_t& level_variable, int level, EchoVariant echo) {
  con.write(screen);
  if (std::optional<double> number = read_number(con)) values.D08RES = *number;
  // Runs after a null item too: the kept D08RES gives its code again, so a comma after 99 chooses
  // 99 once more, even if pause_read has changed I04RES since.
  values.I04RES = round_code(values.D08RES);
  level_variable = values.I04RES;
  values.S04RES = to_single(values.D08RES);

  if (echo.blank_lines) con.write("\n\n");
  con.write(" K1MEN");
  // Writes a single character, so `level` must lie in 0 to 9.
  con.write(static_cast<char>('0' + level));
  con.write("(00,00) = [");
  con.write(integer_field(level_variable, echo.plus).view());
  con.write(" ]\n I04RES(00,00) = [");
  con.write(integer_field(values.I04RES, echo.plus).view());
  con.write(" ]\n\n S04RES(00,00) = [");
  con.write(real_field(values.S04RES, 'E').view());
  con.write(" ]\n D08RES(00,00) = [");
  con.write(real_field(values.D08RES, 'D').view());
  con.write(" ]\n");
  return level_variable;
}

void pause_read(console::Console& con, WorkingValues& values) {
  if (std::optional<std::int32_t> value = read_pause(con)) values.I04RES = *value;
}

}  // namespace torv
