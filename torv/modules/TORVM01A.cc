// TORVM01A: the module function K1M01A, entry 1 of main's menu K1.00.
#include "torv/modules/module_menus.h"
#include "torv/modules/modules.h"

namespace torv {

std::int32_t K1M01A(Torv& program, [[maybe_unused]] std::int32_t& DUMMY1,
                    [[maybe_unused]] std::int32_t& DUMMY2) {
  return module_function(program, 1);
}

}  // namespace torv
