// Module function K1M04A: the menus below entry 4 of the settings menu.
#include "TORVMAIN.h"

namespace torv {

std::int32_t Torv::K1M04A(std::int32_t&, std::int32_t&) {
  return module_function(4);
}

}  // namespace torv
