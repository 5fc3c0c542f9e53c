#include "game/game_classes.hpp"

#include "game/catalogue/catalogue_classes.hpp"
#include "game/services/services_classes.hpp"
#include "game/state/state_classes.hpp"

namespace orvik {

void register_game_classes(ClassRegistry& registry) {
    register_state_classes(registry);
    register_catalogue_classes(registry);
    register_services_classes(registry);
}

}  // namespace orvik
