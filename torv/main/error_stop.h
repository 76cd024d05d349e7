// The error stop: a read that cannot go on ends the program.
#pragma once

#include <string>

namespace torv {

// Thrown by a read that meets the end of the input or an unreadable item.
// The program's entry catches it, writes `message` to standard error after
// all earlier output and ends with exit status 2.
struct ErrorStop {
  std::string message;
};

inline constexpr int kErrorStopStatus = 2;

}  // namespace torv
