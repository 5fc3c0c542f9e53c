/*
 * Enters the fishing minigame's two node classes in the registry through their own register_class.
 */
#include "game/fishing/fishing_classes.hpp"

#include "game/fishing/lowienie_ryb.hpp"
#include "game/fishing/manager_lowienia.hpp"

namespace orvik {

void register_fishing_classes(ClassRegistry& registry) {
    LowienieRyb::register_class(registry);
    ManagerLowienia::register_class(registry);
}

}  // namespace orvik
