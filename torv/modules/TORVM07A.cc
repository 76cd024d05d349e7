// Module function K1M07A: the menus below entry 7 of the settings menu.
#include "TORVMAIN.h"

namespace torv {

std::int32_t Torv::K1M07A(std::int32_t&, std::int32_t&) {
  return module_function(7);
}

}  // namespace torv
