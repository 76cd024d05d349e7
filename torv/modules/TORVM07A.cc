// TORVM07A: the module function K1M07A, entry 7 of main's menu K1.00.
#include "torv/modules/module_menus.h"
#include "torv/modules/modules.h"

namespace torv {

std::int32_t K1M07A(Torv& program, [[maybe_unused]] std::int32_t& DUMMY1,
                    [[maybe_unused]] std::int32_t& DUMMY2) {
  return module_function(program, 7);
}

}  // namespace torv
