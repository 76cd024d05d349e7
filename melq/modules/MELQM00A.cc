// MELQM00A: the module function K1M00A, entry 0 of main's menu K1.00. It greets after its entry
// lines.
#include "melq/modules/module_menus.h"
#include "melq/modules/modules.h"

namespace melq {

std::int32_t K1M00A(Melq& program, [[maybe_unused]] std::int32_t DUMMY1,
                    [[maybe_unused]] std::int32_t DUMMY2) {
  return module_function(program, Module{.number = 0, .greeting = true});
}

}  // namespace melq
