// TORVM09A: the module function K1M09A, entry 9 of main's menu K1.00.
#include "torv/modules/module_menus.h"
#include "torv/modules/modules.h"

namespace torv {

std::int32_t K1M09A(Torv& program, [[maybe_unused]] std::int32_t& DUMMY1,
                    [[maybe_unused]] std::int32_t& DUMMY2) {
  return module_function(program, 9);
}

}  // namespace torv
