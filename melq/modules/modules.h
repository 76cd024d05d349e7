// The module functions K1M00A to K1M09A, one per source MELQM00A to MELQM09A.
// Each serves the entry of its number in main's menu K1.00, runs levels 3 and
// 4 below it and returns 0 after its closing dialog. The two arguments are
// not used.
#pragma once

#include <cstdint>

#include "melq/engine/program.h"

namespace melq {

std::int32_t K1M00A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);
std::int32_t K1M01A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);
std::int32_t K1M02A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);
std::int32_t K1M03A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);
std::int32_t K1M04A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);
std::int32_t K1M05A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);
std::int32_t K1M06A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);
std::int32_t K1M07A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);
std::int32_t K1M08A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);
std::int32_t K1M09A(Melq& program, std::int32_t DUMMY1, std::int32_t DUMMY2);

}  // namespace melq
