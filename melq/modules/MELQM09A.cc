// MELQM09A: the module function K1M09A, entry 9 of main's menu K1.00.
#include "melq/modules/module_menus.h"
#include "melq/modules/modules.h"

namespace melq {

std::int32_t K1M09A(Melq& program, [[maybe_unused]] std::int32_t DUMMY1,
                    [[maybe_unused]] std::int32_t DUMMY2) {
  return module_function(program, Module{.number = 9});
}

}  // namespace melq
