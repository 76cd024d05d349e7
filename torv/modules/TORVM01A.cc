// Module function K1M01A: the menus below entry 1 of the settings menu.
#include "TORVMAIN.h"

namespace torv {

std::int32_t Torv::K1M01A(std::int32_t&, std::int32_t&) {
  return module_function(1);
}

}  // namespace torv
