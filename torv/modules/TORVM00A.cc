// Module function K1M00A: the menus below entry 0 of the settings menu.
#include "TORVMAIN.h"

namespace torv {

std::int32_t Torv::K1M00A(std::int32_t&, std::int32_t&) {
  return module_function(0);
}

}  // namespace torv
