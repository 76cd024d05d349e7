#include "notation/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace notation {
namespace {

constexpr Parameter kCall[] = {{"VALUE", Kind::kValue, "1"},
                               {"POINTER", Kind::kPointer, "2"},
                               {"STATE", Kind::kState, "3"},
                               {"BUFFER", Kind::kBuffer, "ab"}};

// A state variable is shown and reported without the "*" of a pointer; a
// value the routine changes is not reported.
TEST(ArgumentFrame, StateVariableShownWithoutTheStar) {
  ArgumentFrame frame(kCall, {}, TextForm::kZeroEnded);
  EXPECT_EQ(frame.arguments(), "VALUE = 1, *POINTER = 2, STATE = 3, BUFFER = [ab]");
  EXPECT_EQ(frame.changes(), " Changed: nothing\n");
  frame.integer(0) = 10;
  frame.integer(1) = 20;
  frame.integer(2) = 30;
  frame.buffer(3)[1] = 'c';
  EXPECT_EQ(frame.changes(),
            " Changed: *POINTER = 20 (was 2)\n"
            " Changed: STATE = 30 (was 3)\n"
            " Changed: BUFFER = [ac] (was [ab])\n");
}

// No argument shares a state variable: "@k" cannot stand for one, nor name one.
TEST(ArgumentFrame, StateVariableSharesNothing) {
  struct Row {
    std::string_view state, last;
    std::string message;
  };
  const Row rows[] = {
      {"@1", "2", "bad alias '@1' for STATE: an argument passed by value shares no variable"},
      {"3", "@2", "bad alias '@2' for LAST: @k must name an earlier pointer argument"},
  };
  constexpr Parameter kParameters[] = {
      {"FIRST", Kind::kPointer, "0"}, {"STATE", Kind::kState, "0"}, {"LAST", Kind::kPointer, "0"}};
  for (const Row& row : rows) {
    const std::string_view args[] = {"1", row.state, row.last};
    try {
      ArgumentFrame frame(kParameters, args, TextForm::kZeroEnded);
      ADD_FAILURE() << "no BadArgument for " << row.message;
    } catch (const BadArgument& bad) {
      EXPECT_EQ(bad.message, row.message);
    }
  }
}

}  // namespace
}  // namespace notation
