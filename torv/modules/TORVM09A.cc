// Module function K1M09A: the menus below entry 9 of the settings menu.
#include "TORVMAIN.h"

namespace torv {

std::int32_t Torv::K1M09A(std::int32_t&, std::int32_t&) {
  return module_function(9);
}

}  // namespace torv
