// MELQM08A: the module function K1M08A, entry 8 of main's menu K1.00.
#include "melq/modules/module_menus.h"
#include "melq/modules/modules.h"

namespace melq {

std::int32_t K1M08A(Melq& program, [[maybe_unused]] std::int32_t DUMMY1,
                    [[maybe_unused]] std::int32_t DUMMY2) {
  return module_function(program, Module{.number = 8});
}

}  // namespace melq
