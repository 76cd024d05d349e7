// Module function K1M02A: the menus below entry 2 of the settings menu.
#include "TORVMAIN.h"

namespace torv {

std::int32_t Torv::K1M02A(std::int32_t&, std::int32_t&) {
  return module_function(2);
}

}  // namespace torv
