// What a build profile fixes for the stream-format program beyond the
// numbers it prints (CMPTYP, COMPVAL): PREPARES.h gives each deliverable's
// values.
#pragma once

namespace melq {

// How the phase reports of the test routines show the code of a text's
// first character: as a signed 8-bit number (-128 to 127) or an unsigned one
// (0 to 255). It does not depend on how the compiler treats plain char.
enum class CharCode { kSigned, kUnsigned };

}  // namespace melq
