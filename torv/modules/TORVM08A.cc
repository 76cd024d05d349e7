// Module function K1M08A: the menus below entry 8 of the settings menu.
#include "TORVMAIN.h"

namespace torv {

std::int32_t Torv::K1M08A(std::int32_t&, std::int32_t&) {
  return module_function(8);
}

}  // namespace torv
