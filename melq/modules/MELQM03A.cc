// MELQM03A: the module function K1M03A, entry 3 of main's menu K1.00.
#include "melq/modules/module_menus.h"
#include "melq/modules/modules.h"

namespace melq {

std::int32_t K1M03A(Melq& program, [[maybe_unused]] std::int32_t DUMMY1,
                    [[maybe_unused]] std::int32_t DUMMY2) {
  return module_function(program, Module{.number = 3});
}

}  // namespace melq
