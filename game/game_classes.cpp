#include "game/game_classes.hpp"

#include "game/actions/actions_classes.hpp"
#include "game/catalogue/catalogue_classes.hpp"
#include "game/cloud/cloud_classes.hpp"
#include "game/construction/construction_classes.hpp"
#include "game/farming/farming_classes.hpp"
#include "game/flow/flow_classes.hpp"
#include "game/menus/menus_classes.hpp"
#include "game/services/services_classes.hpp"
#include "game/slots/slots_classes.hpp"
#include "game/state/state_classes.hpp"
#include "game/widgets/widgets_classes.hpp"

namespace orvik {

void register_game_classes(ClassRegistry& registry) {
    register_state_classes(registry);
    register_catalogue_classes(registry);
    register_flow_classes(registry);
    register_actions_classes(registry);
    register_construction_classes(registry);
    register_services_classes(registry);
    register_cloud_classes(registry);
    register_slots_classes(registry);
    register_widgets_classes(registry);
    register_farming_classes(registry);
    register_menus_classes(registry);
}

}  // namespace orvik
