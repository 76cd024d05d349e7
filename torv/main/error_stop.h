// The error stop: a read that cannot go on ends the program.
#pragma once

#include "console.h"

namespace torv {

// Thrown by a read that meets the end of the input or an unreadable item.
// Console::finish writes its message to standard error after all earlier
// output and ends the run with kErrorStopStatus.
using ErrorStop = console::Stop;

inline constexpr int kErrorStopStatus = console::kStopStatus;

}  // namespace torv
