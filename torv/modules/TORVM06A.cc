// Module function K1M06A: the menus below entry 6 of the settings menu.
#include "TORVMAIN.h"

namespace torv {

std::int32_t Torv::K1M06A(std::int32_t&, std::int32_t&) {
  return module_function(6);
}

}  // namespace torv
