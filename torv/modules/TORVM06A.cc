// TORVM06A: the module function K1M06A, entry 6 of main's menu K1.00.
#include "torv/modules/module_menus.h"
#include "torv/modules/modules.h"

namespace torv {

std::int32_t K1M06A(Torv& program, [[maybe_unused]] std::int32_t& DUMMY1,
                    [[maybe_unused]] std::int32_t& DUMMY2) {
  return module_function(program, 6);
}

}  // namespace torv
