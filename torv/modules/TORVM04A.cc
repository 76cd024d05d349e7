// TORVM04A: the module function K1M04A, entry 4 of main's menu K1.00.
#include "torv/modules/module_menus.h"
#include "torv/modules/modules.h"

namespace torv {

std::int32_t K1M04A(Torv& program, [[maybe_unused]] std::int32_t& DUMMY1,
                    [[maybe_unused]] std::int32_t& DUMMY2) {
  return module_function(program, 4);
}

}  // namespace torv
