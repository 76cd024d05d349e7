// Module function K1M03A: the menus below entry 3 of the settings menu.
#include "TORVMAIN.h"

namespace torv {

std::int32_t Torv::K1M03A(std::int32_t&, std::int32_t&) {
  return module_function(3);
}

}  // namespace torv
