#include "game/farming/farming_classes.hpp"

#include "game/farming/lowienie_ryb.hpp"
#include "game/farming/manager_lowienia.hpp"

namespace orvik {

void register_farming_classes(ClassRegistry& registry) {
    LowienieRyb::register_class(registry);
    ManagerLowienia::register_class(registry);
}

}  // namespace orvik
