// Module function K1M05A: the menus below entry 5 of the settings menu.
#include "TORVMAIN.h"

namespace torv {

std::int32_t Torv::K1M05A(std::int32_t&, std::int32_t&) {
  return module_function(5);
}

}  // namespace torv
