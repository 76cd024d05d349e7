/*
 * Writes the fixed texts of a menu and places the console reads between them. A showing is
 * header_line, then menu_step, which leaves the number in the caller's level variable. The menu
 * read throws when it finds no number, while closing_dialog checks the outcome of its last read
 * itself.
 */
#include "melq/engine/menu_step.h"

#include "console/padding.h"

namespace melq {

using console::Console;

namespace {

void echo_line(Console& con, int level, std::int32_t value) {
  if (level == 4) {
    con.write("\n K1MEN4 (Inputs) = [ ");
    write_field11(con, value);
    con.write_blanks(24);
    con.write("]\n\n");
  } else {
    con.write("\n K1MEN");
    // Makes a single character, so the level must stay within 0 to 9.
    con.write(static_cast<char>('0' + level));
    con.write(" (Inputs) = ");
    write_field11(con, value);
    con.write("\n\n");
  }
}

}  // namespace

void write_field11(Console& con, std::int32_t value) {
  // Eleven columns just hold the longest value, -2147483648.
  con.write_field(console::append_integer_left, value, 11);
}

void header_line(Console& con, const notation::MenuCode& code) {
  con.write(" Menu:  ");
  con.write(code.text());
  con.write(" \n");
}

void menu_step(Console& con, const ScreenSet& screens, std::int32_t K1LANG, Base base,
               std::int32_t& level_variable) {
  con.write(screens.pick(K1LANG));
  // When this read throws, the level variable keeps its old value and no echo line is written.
  level_variable = read_menu_number(con, base);
  echo_line(con, screens.level(), level_variable);
}

void action_line(Console& con, std::string_view module, const notation::MenuCode& code) {
  con.write(" ");
  con.write(module);
  con.write(":  ACTION = [ ");
  con.write(code.text());
  con.write_blanks(21);
  con.write("] \n");
}

void closing_dialog(Console& con, std::span<char> word_buffer, Base last_read,
                    std::int32_t& K1MEN4) {
  con.write("\n\n Hallo Hallo Ende !\n");
  con.write("\n Text Eingabe = ");
  // A word too long for the buffer is still consumed whole, so its tail cannot reach the number
  // read below.
  const std::size_t length = read_word(con, word_buffer);
  const std::string_view word(word_buffer.data(), length);
  con.write("\n Text Ausgabe = [");
  con.write_field(console::append_left, word, 70);
  con.write("]\n");
  con.write("\n Nun  Beenden = ");
  const NumberRead last = read_number(con, last_read);
  if (last.outcome == NumberRead::Outcome::kNumber) K1MEN4 = last.value;
}

}  // namespace melq
